#pragma once
#include "QtDruck.h"
#include "TestHilfe.h"

#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QWidget>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

inline QString U(const char* text) { return QString::fromUtf8(text); }

// One slot of a names list: name and flag.
using Platz = std::pair<QString, int>;

// A data tree with the start settings and names lists a test needs, and the window services
// (information pages, messages) caught instead of shown.
class SpielerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(baum.datei(QStringLiteral("KZData/Gra")));
        m_alteDienste = Dienste();
        Dienste().zeigeInfoSeite = [this](int nummer) { infoSeiten.push_back(nummer); };
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
        H().PunktePaar = 5;
        H().PunkteUngleich = 0;
        H().PunkteJoker = -10;
        H().PunkteBonus = 10;
        H().TonAus = 0;
    }
    void TearDown() override { Dienste() = m_alteDienste; }

    void startIni(const QString& sprache, const QString& namenDatei) const
    {
        baum.schreibe(QStringLiteral("KZData/KZ_Start.ini"),
                      Cp1252Zeilen({QStringLiteral("\"Kazumbo Plus Starteinstellungen 1\""),
                                    QStringLiteral("\"[Sprache]\""), u'"' + sprache + u'"',
                                    QStringLiteral("\"[Rücken]\""), QStringLiteral("3"),
                                    QStringLiteral("\"[Namenliste]\""), u'"' + namenDatei + u'"',
                                    QStringLiteral("\"[Starte m Fragefenster]\""), QStringLiteral("1")}));
    }

    // Slots beyond the given ones are empty and not playing.
    void namenDatei(const QString& datei, const std::vector<Platz>& plaetze) const
    {
        QStringList zeilen{QStringLiteral("\"Kazumbo Plus Namensliste 1\"")};
        for (size_t k = 0; k < 18; ++k) {
            const Platz p = k < plaetze.size() ? plaetze[k] : Platz{QString(), 0};
            zeilen << u'"' + p.first + u'"' << QString::number(p.second);
        }
        baum.schreibe(QStringLiteral("KZData/") + datei, Cp1252Zeilen(zeilen));
    }

    QByteArray dateiInhalt(const QString& relativ) const
    {
        QFile f(baum.datei(relativ));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Small stand-in pictures for the files a test looks at, where the data tree has none.
    void bilder(const QStringList& namen) const
    {
        for (const QString& name : namen) {
            const QString pfad = baum.datei(QStringLiteral("KZData/Gra/") + name);
            if (QFile::exists(pfad))
                continue;
            QImage bild(8, 8, QImage::Format_RGB32);
            bild.fill(QColor(200, 100, 50));
            bild.save(pfad, "PNG");
        }
    }

    // The 18 slots of the shared list, as (name, flag).
    static std::vector<Platz> namenImSpeicher()
    {
        std::vector<Platz> ergebnis;
        for (size_t k = 1; k <= 18 && k < H().NamenListe.size() && k < H().NamenAktiv.size(); ++k)
            ergebnis.emplace_back(H().NamenListe[k], H().NamenAktiv[k]);
        return ergebnis;
    }

    Datenbaum baum;
    std::vector<int> infoSeiten;
    QStringList meldungen;

private:
    FensterDienste m_alteDienste;
};
