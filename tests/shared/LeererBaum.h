#pragma once
#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An empty base folder for tests that write their own few data files: the current directory
// set to it, the shared state reset and its folders built. Copying the whole generated tree
// for every case would only slow these tests down.
class LeererBaum {
public:
    LeererBaum()
        : m_alterOrdner(QDir::currentPath())
    {
        QDir().mkpath(datei(QStringLiteral("KZData")));
        QDir::setCurrent(m_ordner.path());
        H() = Haupt{};
        H().StartOrdner = m_ordner.path();
        SetzePfade(basis());
        H().BildEndung = QStringLiteral(".jpg");
        H().RueckenVorlage = QStringLiteral("R0000");
    }
    ~LeererBaum() { QDir::setCurrent(m_alterOrdner); }
    LeererBaum(const LeererBaum&) = delete;
    LeererBaum& operator=(const LeererBaum&) = delete;

    QString basis() const { return m_ordner.path() + QStringLiteral("/"); }
    QString datei(const QString& relativ) const { return basis() + relativ; }
    void schreibe(const QString& relativ, const QByteArray& inhalt) const
    {
        const QString pfad = datei(relativ);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
        f.write(inhalt);
    }

private:
    QTemporaryDir m_ordner;
    QString m_alterOrdner;
};
