// The game as the program starts it, driven by clicks that the X server itself receives (XTEST),
// as a player's would be. It reports when the start frame has reached the screen and the resident
// memory then. With "spiel R K" it goes on: the first 105-card deal from the start frame and the
// memory after it, then R rounds of a new-game click, K card clicks (each with the continue-click
// the table asks for), the end-of-game reveal and, beside it, the raw decode of the same files; last
// the most resident memory of the whole run. "spiel R K fotos" (or "echt", "progressiv", "png",
// "gross", "familie") plays the same with a family's photos: one of the private groups that "fotos"
// makes in the player's folder, of copies of the first standard group's pictures (no raw decode:
// that is the shipped pictures' reference). "allein GRUPPE [glibc]" and "stapel GRUPPE [glibc]"
// time the decoding of a group's photos alone and read ahead together, with no window.
#include "Messhilfe.h"

#include "game/A1_Main.h"
#include "game/Spiellogik.h"
#include "shared/BildLabel.h"
#include "shared/BildTaste.h"
#include "shared/Bildspeicher.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/SeqDatei.h"
#include "shared/Programmordner.h"
#include "shared/Prozess.h"
#include "shared/Schriften.h"
#include "shared/basis/Pfade.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <utility>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {
// The deck of 105 cards with two Jokers and three Bonus cards.
constexpr int KartenCode105 = 63;

xcb_connection_t* Verbindung()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Moves the pointer to the middle of a widget and lets the table answer the move.
void Zeige(QWidget* w)
{
    const QPoint p = w->mapToGlobal(w->rect().center());
    xcb_test_fake_input(Verbindung(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, XCB_NONE, static_cast<int16_t>(p.x()),
                        static_cast<int16_t>(p.y()), 0);
    xcb_flush(Verbindung());
    Messhilfe::LassLaufen(15);
}

// A left click where the pointer is; returns the time the press was sent.
qint64 Klick()
{
    const qint64 anfang = Messhilfe::JetztNs();
    xcb_test_fake_input(Verbindung(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(Verbindung(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(Verbindung());
    return anfang;
}

[[noreturn]] void Abbruch(const char* grund)
{
    std::fprintf(stderr, "%s\n", grund);
    std::exit(2);
}

// A family's photos, as private groups in the player's folder: the pictures of standard group 1
// (the one the start frame deals from), each scaled up to some twelve megapixels with its aspect.
// "Fotos" writes them as they are, enlarged drawings of a few hundred kilobytes; "Echt" puts fine
// noise over them, as a camera's sensor does, so that each file comes to some 2.5 to 3 MB, as a
// phone's photo does; "Progressiv" is the same saved as a progressive JPEG, as many pictures of the
// web are; "Png" the same saved as PNG (some 20 MB a file). "Gross" are real-looking photos of
// fifty megapixels (some 11 MB a file, as a large camera's), and "Familie" a family's folder mixed
// as it comes: mostly the real-looking photos, every fourth progressive and every sixth a PNG.
// Every file is named as the group's pictures are, whatever its format. Made once; a later call
// finds them.
enum class Fotoart { Fotos, Echt, Progressiv, Png, Gross, Familie };
constexpr std::pair<Fotoart, const char*> Fotoarten[] = {
    {Fotoart::Fotos, "Fotos"}, {Fotoart::Echt, "Echt"},   {Fotoart::Progressiv, "Progressiv"},
    {Fotoart::Png, "Png"},     {Fotoart::Gross, "Gross"}, {Fotoart::Familie, "Familie"}};

// Noise of some steps in every channel, drawn from a generator of its own for each picture, so that
// every run makes the same files.
void Rauschen(QImage& bild, quint64 saat)
{
    quint64 x = saat * 0x9E3779B97F4A7C15ull + 1;
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int i = 0; i < bild.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            // Three channels from one draw, each -16..+16 and more often near 0.
            const auto stoerung = [&](int k) {
                const int a = static_cast<int>((x >> (k * 16)) & 0xF), b = static_cast<int>((x >> (k * 16 + 4)) & 0xF);
                return (a + b) * 16 / 15 - 16;
            };
            const QRgb p = zeile[i];
            zeile[i] = qRgb(std::clamp(qRed(p) + stoerung(0), 0, 255), std::clamp(qGreen(p) + stoerung(1), 0, 255),
                            std::clamp(qBlue(p) + stoerung(2), 0, 255));
        }
    }
}

void MacheFotos()
{
    const Haupt& h = H();
    const QString quelle = Pfade::finde(h.BasisPfad + h.GruppenOrdner[1]);
    QStringList namen = QDir(quelle).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (namen.isEmpty())
        Abbruch("no pictures to make photos of");
    for (const auto& [art, gruppe] : Fotoarten) {
        if (!QDir().mkpath(QStringLiteral("PRI/") + QLatin1String(gruppe)))
            Abbruch("no folder for the photos");
    }
    std::atomic<qsizetype> naechstes{0};
    std::atomic<bool> gut{true};
    // Saved under a name of its own first, so that a file that is there is a whole one.
    const auto schreibe = [&](const QImage& foto, Fotoart art, qsizetype i, const char* format, bool progressiv) {
        const QString datei = QStringLiteral("PRI/") + QLatin1String(Fotoarten[int(art)].second) + u'/' + namen[i];
        if (QFileInfo::exists(datei))
            return;
        QImageWriter schreiber(datei + QStringLiteral(".neu"), format);
        if (QByteArray(format) == "jpeg") {
            schreiber.setQuality(90);
            schreiber.setProgressiveScanWrite(progressiv);
        }
        if (!schreiber.write(foto) || !QFile::rename(datei + QStringLiteral(".neu"), datei))
            gut = false;
    };
    const auto vergroessert = [](const QImage& bild, double pixel) {
        const double faktor = std::sqrt(pixel / (double(bild.width()) * bild.height()));
        return bild
            .scaled(qRound(bild.width() * faktor), qRound(bild.height() * faktor), Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto arbeite = [&] {
        for (qsizetype i = naechstes++; i < namen.size(); i = naechstes++) {
            const QImage bild(quelle + u'/' + namen[i]);
            if (bild.isNull()) {
                gut = false;
                continue;
            }
            QImage foto = vergroessert(bild, 12e6);
            schreibe(foto, Fotoart::Fotos, i, "jpeg", false);
            Rauschen(foto, static_cast<quint64>(i) + 1);
            schreibe(foto, Fotoart::Echt, i, "jpeg", false);
            schreibe(foto, Fotoart::Progressiv, i, "jpeg", true);
            schreibe(foto, Fotoart::Png, i, "png", false);
            const bool png = i % 6 == 5, progressiv = !png && i % 4 == 3;
            schreibe(foto, Fotoart::Familie, i, png ? "png" : "jpeg", progressiv);
            foto = vergroessert(bild, 50e6);
            Rauschen(foto, static_cast<quint64>(i) + 1);
            schreibe(foto, Fotoart::Gross, i, "jpeg", false);
        }
    };
    // A few threads: each holds a fifty-megapixel picture twice while it makes one.
    std::vector<std::jthread> faeden;
    for (unsigned k = 1; k < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++k)
        faeden.emplace_back(arbeite);
    arbeite();
    faeden.clear();
    if (!gut)
        Abbruch("a photo could not be made");
}

// The private table naming the one group of photos that is played, so that the start frame deals
// from it.
void WaehleFotos(const QString& gruppe)
{
    const Haupt& h = H();
    SeqSchreiber tabelle(QStringLiteral("Private.dat"));
    tabelle.schreibeText(QString::fromLatin1(Kopfzeile::Privat));
    tabelle.schreibeText(QStringLiteral("[Eigene Gruppen]"));
    tabelle.schreibeZahl(1);
    tabelle.schreibeText(gruppe);
    tabelle.schreibeText(gruppe);
    tabelle.schreibeZahl(h.GruppenJokerzahl[1]);
    tabelle.schreibeZahl(h.GruppenBilderzahl[1]);
    tabelle.schliesse();
}

// The photos of a group that MacheFotos made.
QStringList FotosDerGruppe(const QString& gruppe)
{
    QDir ordner(QStringLiteral("PRI/") + gruppe);
    QStringList pfade;
    for (const QString& name : ordner.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        pfade << ordner.filePath(name);
    if (pfade.size() < 10)
        Abbruch("the photos' group is not there: run \"fotos\" first");
    return pfade;
}

// A card's place at 96 DPI, as the table shows a face.
const Bildspeicher::Zeigegroesse Kartenplatz{{105, 129}};

// "allein": the photos of a group decoded one at a time through the store, as a card, a preview or
// a verdict decodes one (allein_ns, each); beside them the same files decoded whole by Qt's reader
// at the card's size, every scan of a progressive one (roh_ns). "stapel": the whole group read
// ahead together, as a deal does (stapel_ns). The first file is decoded before, not counted: it
// loads the decoder.
void Dekodierzeiten(const QString& wie, const QString& gruppe)
{
    const QStringList pfade = FotosDerGruppe(gruppe);
    if (Bildspeicher::Bild(pfade[0], Kartenplatz).isNull())
        Abbruch("a photo cannot be decoded");
    if (wie == QStringLiteral("stapel")) {
        const qint64 anfang = Messhilfe::JetztNs();
        const std::vector<QPixmap> bilder = Bildspeicher::LiesVoraus(pfade.mid(1), Kartenplatz);
        Messhilfe::Melde("stapel_ns", Messhilfe::JetztNs() - anfang);
        if (bilder.size() != size_t(pfade.size() - 1))
            Abbruch("a photo cannot be decoded");
        return;
    }
    for (int i = 1; i <= 8; ++i) {
        const qint64 anfang = Messhilfe::JetztNs();
        if (Bildspeicher::Bild(pfade[i], Kartenplatz).isNull())
            Abbruch("a photo cannot be decoded");
        Messhilfe::Melde("allein_ns", Messhilfe::JetztNs() - anfang);
    }
    for (int i = 9; i <= 16; ++i) {
        const qint64 anfang = Messhilfe::JetztNs();
        QImageReader leser(pfade[i]);
        leser.setScaledSize(Bildspeicher::Dekodiergroesse(leser.size(), Kartenplatz));
        if (leser.read().isNull())
            Abbruch("a photo cannot be decoded");
        Messhilfe::Melde("roh_ns", Messhilfe::JetztNs() - anfang);
    }
}

class Treiber {
public:
    // `fotos`: the private group of photos to play; empty: the shipped pictures.
    Treiber(A1_Main& f, const QString& fotos) : m_f(f), m_fotos(fotos) {}

    void ErstesAusteilen()
    {
        Haupt& h = H();
        if (h.StarteMitFragen != 0)
            Abbruch("the data tree must start without the question windows");
        if (!m_fotos.isEmpty()) {
            // The start frame's button deals from group 1 of the table in memory.
            if (!QFileInfo(QStringLiteral("PRI/") + m_fotos).isDir())
                Abbruch("the photos' group is not there: run \"fotos\" first");
            WaehleFotos(m_fotos);
            LadePrivatGruppen();
            if (h.AnzahlGruppen != 1 || !h.GruppenOrdner[1].contains(m_fotos))
                Abbruch("the photos' group cannot be read");
        }
        h.KartenCode = KartenCode105;
        Zeige(m_f.OKTaste);
        const qint64 anfang = Klick();
        Messhilfe::Melde("erstes_austeilen_ns", Messhilfe::WarteAufMalen(m_f.Karte[104], false, frist()) - anfang);
        if (h.Kartenzahl != 105)
            Abbruch("the deal has not 105 cards");
        Messhilfe::LassLaufen(200);
        Messhilfe::Melde("rss_austeilen_kb", Messhilfe::RssKb());
    }

    // The table as the end of a game leaves it: no game runs and the bar is shown.
    void NeuesSpiel()
    {
        H().SpielLaeuft = 0;
        if (!m_f.SpielBeginn->isVisible())
            m_f.Umschalter_Click();
        Messhilfe::LassLaufen(30);
        Zeige(m_f.SpielBeginn);
        const qint64 anfang = Klick();
        Messhilfe::Melde("austeilen_ns", Messhilfe::WarteAufMalen(letzteKarte(), false, frist()) - anfang);
        Messhilfe::LassLaufen(30);
    }

    void Karten(int anzahl)
    {
        for (int k = 0; k < anzahl && H().RestKarten > 12; ++k) {
            const int karte = verdeckteKarte();
            Zeige(m_f.Karte[karte]);
            const qint64 anfang = Klick();
            Messhilfe::Melde("klick_ns", Messhilfe::WarteAufMalen(m_f.Karte[karte]) - anfang);
            if (m_f.Zug.Warten != 0) {
                Zeige(m_f.Nachricht);
                const qint64 weiter = Klick();
                Messhilfe::Melde("weiter_ns", Messhilfe::WarteAufMalen(&m_f, true) - weiter);
                if (m_f.Zug.Warten != 0)
                    Abbruch("the continue-click did not end the waiting");
            }
        }
    }

    void Aufdecken()
    {
        Haupt& h = H();
        const qint64 anfang = Messhilfe::JetztNs();
        m_f.Zeige_alle_am_Ende();
        Messhilfe::Melde("aufdecken_ns", Messhilfe::WarteAufMalen(letzteKarte(), false, frist()) - anfang);
        Messhilfe::LassLaufen(30);
        if (!m_fotos.isEmpty())
            return;

        QStringList dateien;
        for (int p = 1; p <= h.Kartensumme; ++p)
            dateien << Pfade::finde(Spiel::KartenBildDatei(h.Kartenstapel[p]));
        const qint64 roh = Messhilfe::JetztNs();
        for (const QString& datei : dateien) {
            QImageReader leser(datei);
            if (leser.read().isNull())
                Abbruch("a face picture cannot be decoded");
        }
        Messhilfe::Melde("roh_ns", Messhilfe::JetztNs() - roh);
    }

private:
    QWidget* letzteKarte() const { return m_f.Karte[H().Kartenzahl - 1]; }
    // How long a deal may take to be drawn: a minute for photos (a group of PNG photos, which no
    // decoder brings down while it decodes, takes several seconds), else a few seconds.
    int frist() const { return m_fotos.isEmpty() ? 5000 : 60000; }

    // A card on the table that lies face down.
    int verdeckteKarte()
    {
        const Haupt& h = H();
        std::vector<int> frei;
        for (int i = 0; i < h.Kartenzahl; ++i) {
            const bool offen = m_f.Zug.KlickZahl == 1 && i == h.Karte1Lage;
            if (!offen && m_f.KartenTag(i) != QLatin1String(KartenArt::Genommen))
                frei.push_back(i);
        }
        if (frei.empty())
            Abbruch("no card left to click");
        return frei[std::uniform_int_distribution<size_t>(0, frei.size() - 1)(m_zufall)];
    }

    A1_Main& m_f;
    QString m_fotos;
    std::mt19937 m_zufall{20240605};
};
}

int main(int argc, char* argv[])
{
    // "allein GRUPPE glibc" and "stapel GRUPPE glibc" decode under glibc's own heap settings, as a
    // reference for the program's.
    const bool glibc = argc == 4 && std::strcmp(argv[3], "glibc") == 0;
    // As the program's own main() starts; the program lies one folder up, beside its data tree.
    if (!glibc)
        RichteProzessEin();
    QApplication app(argc, argv);
    SetzeProgrammOrdner(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QStringList args = app.arguments();
    if (args.size() >= 3 && (args[1] == QStringLiteral("allein") || args[1] == QStringLiteral("stapel"))) {
        BetreteSpielordner(ProgrammOrdner());
        for (const auto& [art, gruppe] : Fotoarten) {
            if (args[2] == QString::fromLatin1(gruppe).toLower())
                Dekodierzeiten(args[1], QLatin1String(gruppe));
        }
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (!RichteSchriftenEin())
        return 1;
    BetreteSpielordner(ProgrammOrdner());
    A1_Main fenster;
    fenster.show();
    Messhilfe::Melde("gemalt_ns", Messhilfe::WarteAufMalen(fenster.Titelbild));
    // Memory once the program has come to rest after its start.
    Messhilfe::LassLaufen(200);
    Messhilfe::Melde("rss_kb", Messhilfe::RssKb());

    if (args.size() == 2 && args[1] == QStringLiteral("fotos")) {
        MacheFotos();
        return 0;
    }
    if (args.size() < 4 || args[1] != QStringLiteral("spiel"))
        return 0;
    const int runden = args[2].toInt();
    const int klicks = args[3].toInt();
    QString fotos;
    for (const auto& [art, gruppe] : Fotoarten) {
        if (args.size() > 4 && args[4] == QString::fromLatin1(gruppe).toLower())
            fotos = QLatin1String(gruppe);
    }
    if (args.size() > 4 && fotos.isEmpty())
        Abbruch("no such photos");
    Treiber treiber(fenster, fotos);
    treiber.ErstesAusteilen();
    for (int r = 0; r < runden; ++r) {
        treiber.NeuesSpiel();
        treiber.Karten(klicks);
        treiber.Aufdecken();
    }
    Messhilfe::Melde("rss_spitze_kb", Messhilfe::RssSpitzeKb());
    // Leaves without the exit button, which would write the start settings.
    std::fflush(stdout);
    std::_Exit(0);
}
