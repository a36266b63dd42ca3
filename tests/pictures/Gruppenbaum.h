#pragma once
// Small group tables written by the tests over a copy of the data tree: the standard table with
// its maxima and language files, the private table, and the pictures of each group.
#include "QtDruck.h"
#include "TestHilfe.h"

#include "pictures/BilderWahl1.h"
#include "pictures/BilderWahl2.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Mauszeiger.h"
#include "shared/Routinen.h"
#include "shared/Zufall.h"
#include "shared/basis/Kopfzeilen.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>


namespace Gruppenbaum {

// One record of a group table. The folder holds the card pictures 0 (Bonus) .. `dateien` and the
// Joker pictures 1 .. joker; `dateien` -1 means all of them, 0 .. bilder.
struct Satz {
    int bilder;
    int joker;
    int format = 0;
    int dateien = -1;
};

inline QString q(const QString& text) { return u'"' + text + u'"'; }

// Folder of group g: "KZKarten\G<g>\" or "PRI\P<g>\".
inline QString Ordner(bool privat, int g)
{
    return privat ? QStringLiteral("PRI\\P%1\\").arg(g) : QStringLiteral("KZKarten\\G%1\\").arg(g);
}

// A picture file (PNG content; the program tells formats by content), coloured by group.
inline void SchreibeBild(const Datenbaum& baum, const QString& relativ, int g)
{
    QImage bild(21, 26, QImage::Format_RGB32);
    bild.fill(QColor::fromHsv((g * 47) % 360, 160, 220));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    baum.schreibe(relativ, bytes);
}

inline void SchreibeBilder(const Datenbaum& baum, bool privat, int g, const Satz& s)
{
    const QString ordner = QString(Ordner(privat, g)).replace(u'\\', u'/');
    const int bis = s.dateien < 0 ? s.bilder : s.dateien;
    for (int n = 0; n <= bis; ++n)
        SchreibeBild(baum, ordner + QStringLiteral("K%1.jpg").arg(n, 4, 10, QLatin1Char('0')), g);
    for (int j = 1; j <= s.joker; ++j)
        SchreibeBild(baum, ordner + QStringLiteral("J%1.jpg").arg(j, 2, 10, QLatin1Char('0')), g);
}

// The standard table of these groups (folders G1, G2, ...), the maxima file announcing
// `anzahl` of them (all when -1), and titles "Titel <code> <g>" and descriptions
// "Inhalt <code> <g>" in the five language files.
inline void Standard(const Datenbaum& baum, const std::vector<Satz>& saetze, int anzahl = -1)
{
    if (anzahl < 0)
        anzahl = static_cast<int>(saetze.size());
    baum.schreibe(QStringLiteral("KZData/KZ_Max.ini"),
                  Cp1252Zeilen({q(QLatin1String(Kopfzeile::MaxIni)), q(QStringLiteral("[Gruppen]")),
                                QString::number(anzahl), q(QStringLiteral("[Rücken]")), QStringLiteral("24")}));
    QStringList tabelle{q(QLatin1String(Kopfzeile::KartenDaten))};
    for (size_t i = 0; i < saetze.size(); ++i) {
        const Satz& s = saetze[i];
        const int g = static_cast<int>(i) + 1;
        tabelle << q(QStringLiteral("Gruppe %1").arg(g)) << q(QStringLiteral("G%1").arg(g))
                << QString::number(s.joker) << QString::number(s.bilder) << QString::number(s.format);
        SchreibeBilder(baum, false, g, s);
    }
    baum.schreibe(QStringLiteral("KZData/KZ_KDaten.dat"), Cp1252Zeilen(tabelle));
    for (const char* code : {"de", "en", "es", "fr", "nl"}) {
        QStringList zeilen{q(QLatin1String(Kopfzeile::Sprache))};
        for (size_t i = 1; i <= saetze.size(); ++i)
            zeilen << q(QStringLiteral("[%1]").arg(i)) << q(QStringLiteral("Titel %1 %2").arg(code).arg(i))
                   << q(QStringLiteral("Inhalt %1 %2").arg(code).arg(i));
        baum.schreibe(QStringLiteral("KZData/Sprache_%1.dat").arg(QLatin1String(code)), Cp1252Zeilen(zeilen));
    }
}

// The private table of these groups (folders P1, P2, ...), announcing `anzahl` (all when -1).
inline void Privat(const Datenbaum& baum, const std::vector<Satz>& saetze, int anzahl = -1)
{
    if (anzahl < 0)
        anzahl = static_cast<int>(saetze.size());
    QStringList tabelle{q(QLatin1String(Kopfzeile::Privat)), q(QStringLiteral("[Eigene Gruppen]")),
                        QString::number(anzahl)};
    for (size_t i = 0; i < saetze.size(); ++i) {
        const Satz& s = saetze[i];
        const int g = static_cast<int>(i) + 1;
        tabelle << q(QStringLiteral("Gruppe %1").arg(g)) << q(QStringLiteral("P%1").arg(g))
                << QString::number(s.joker) << QString::number(s.bilder);
        SchreibeBilder(baum, true, g, s);
    }
    baum.schreibe(QStringLiteral("Private.dat"), Cp1252Zeilen(tabelle));
}

// The start settings with this language, so that the readers the windows call keep it.
inline void Sprache(const QString& code)
{
    Haupt& h = H();
    h.Sprache = code;
    h.RueckenNummer = 1;
    h.NamenDatei = QStringLiteral("skz_names1.dat");
    h.StarteMitFragen = 0;
    SchreibeStartIni();
}

// What a picture control shows, as "<folder>/<file>" ("G3/K0005.jpg"); empty when it shows none.
inline QString Gezeigt(const BildLabel* b)
{
    if (b->bild().isNull())
        return {};
    const QStringList teile = QString(b->bildDatei()).replace(u'\\', u'/').split(u'/');
    return teile.size() < 2 ? b->bildDatei() : teile[teile.size() - 2] + u'/' + teile.last();
}

inline QString Karte(const char* ordner, int n)
{
    return QStringLiteral("%1/K%2.jpg").arg(QLatin1String(ordner)).arg(n, 4, 10, QLatin1Char('0'));
}

// A seed with which the next draw of ZufallIndex(10) gives r.
inline unsigned SaatFuer(int r)
{
    for (unsigned saat = 1;; ++saat) {
        Randomize(saat);
        if (ZufallIndex(10) == r)
            return saat;
    }
}

}

// A copy of the data tree with German start settings, the messages the shared code would show
// caught instead of shown, and the two ways a chooser is opened.
class GruppenwahlTest : public ::testing::Test {
protected:
    Datenbaum baum;
    FensterDienste alteDienste = Dienste();
    QStringList meldungen;
    int programmEnden = 0;

    void SetUp() override
    {
        Dienste().meldung = [this](const QString& text) { meldungen << text; };
        Dienste().programmBeenden = [this] { ++programmEnden; };
        Gruppenbaum::Sprache(QStringLiteral("D"));
    }
    void TearDown() override
    {
        Dienste() = alteDienste;
        Mauszeiger(0);
    }

    // The standard-group chooser, loaded and shown (without its modal loop).
    static std::unique_ptr<BilderWahl1> OeffneStandardwahl()
    {
        auto f = std::make_unique<BilderWahl1>();
        f->Form_Load();
        f->show();
        return f;
    }
    // The private-group chooser as the bar opens it: the private table read just before.
    static std::unique_ptr<BilderWahl2> OeffnePrivatwahl()
    {
        EXPECT_TRUE(LadeStandardGruppen());
        LadePrivatGruppen();
        auto f = std::make_unique<BilderWahl2>();
        f->Form_Load();
        f->show();
        return f;
    }
};
