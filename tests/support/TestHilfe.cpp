#include "TestHilfe.h"

#include "shared/Haupt.h"
#include "shared/Routinen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
void kopiereBaum(const QString& von, const QString& nach)
{
    // std::filesystem copies the thousand-odd pictures of the tree a hundred times faster than
    // QFile::copy, which goes through a temporary file per copy.
    std::filesystem::copy(QFile::encodeName(von).toStdString(), QFile::encodeName(nach).toStdString(),
                          std::filesystem::copy_options::recursive
                              | std::filesystem::copy_options::overwrite_existing);
}
}

Datenbaum::Datenbaum()
    : m_ordner(std::make_unique<QTemporaryDir>())
    , m_alterOrdner(QDir::currentPath())
{
    kopiereBaum(QStringLiteral(KAZUMBO_DATA_DIR), m_ordner->path());
    QDir::setCurrent(m_ordner->path());
    H() = Haupt{};
    H().StartOrdner = m_ordner->path();
    SetzePfade(basis());
    H().BildEndung = QStringLiteral(".jpg");
    H().RueckenVorlage = QStringLiteral("R0000");
}

Datenbaum::~Datenbaum()
{
    QDir::setCurrent(m_alterOrdner);
}

QString Datenbaum::basis() const
{
    return m_ordner->path() + QStringLiteral("/");
}

QString Datenbaum::datei(const QString& relativ) const
{
    return basis() + relativ;
}

void Datenbaum::schreibe(const QString& relativ, const QByteArray& inhalt) const
{
    const QString pfad = datei(relativ);
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

void BeantworteModal(std::function<void(QWidget*)> aktion, int zeitMs, QWidget* ausser)
{
    auto* sucher = new QTimer(qApp);
    auto* wachhund = new QTimer(qApp);
    wachhund->setSingleShot(true);
    // Once `ausser` is gone, a new window may be built at its address: that one counts.
    const QPointer<QWidget> ausserZeiger(ausser);
    QObject::connect(sucher, &QTimer::timeout, qApp, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == ausserZeiger.data() || !modal->isVisible())
            return;
        sucher->stop();
        wachhund->stop();
        sucher->deleteLater();
        wachhund->deleteLater();
        aktion(modal);
    });
    QObject::connect(wachhund, &QTimer::timeout, qApp, [=] {
        sucher->stop();
        sucher->deleteLater();
        wachhund->deleteLater();
        ADD_FAILURE() << "no modal window appeared in time";
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->hide();
            QApplication::processEvents();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
    });
    sucher->start(20);
    wachhund->start(zeitMs);
}

Wache::Wache(std::function<bool(QWidget*)> erwartet)
    : m_erwartet(std::move(erwartet))
{
    QObject::connect(&m_uhr, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_erwartet(modal))
            return;
        ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
        modal->hide();
    });
    m_uhr.start(20);
}

void BewegeMaus(QWidget* w, QPoint wo)
{
    QMouseEvent ereignis(QEvent::MouseMove, QPointF(wo), QPointF(w->mapToGlobal(wo)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(w, &ereignis);
}

void BewegeMaus(QWidget* w)
{
    BewegeMaus(w, w->rect().center());
}

void Doppelklick(QWidget* w, QPoint stelle)
{
    ASSERT_TRUE(w->isVisible());
    if (stelle == QPoint(-1, -1))
        stelle = w->rect().center();
    QWidget* fenster = w->window();
    QTest::mouseDClick(fenster->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenster, stelle));
}

QByteArray Cp1252Zeilen(const QStringList& zeilen)
{
    QStringEncoder koder("Windows-1252");
    QByteArray ergebnis;
    for (const QString& z : zeilen) {
        ergebnis += koder(z);
        ergebnis += "\r\n";
    }
    return ergebnis;
}
