// Small shared services: window hooks, numbered picture names, window placement and border,
// the web launcher, unloading every window and the start folder.
#include "Routinen.h"

#include "DickerRand.h"
#include "DialogFenster.h"
#include "Haupt.h"
#include "Mauszeiger.h"
#include "Meldungen.h"
#include "basis/GanzeDatei.h"
#include "basis/Pfade.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <cstring>

// Made once, on the first call, and shared by every caller. zeigeInfoSeite stays empty until the
// game table fills it in. The default end waits for the sound module's loading thread first, then
// closes every window and exits with code 1.
FensterDienste& Dienste()
{
    static FensterDienste dienste{
        {},
        [] {
            WarteAufTonModul();
            QApplication::closeAllWindows();
            std::exit(1);
        },
        [](const QString& text) { QMessageBox::information(nullptr, QStringLiteral("Kazumbo Plus"), text); }};
    return dienste;
}

// Only the part after the last '/' is logged, so "src/shared/X.cpp" is logged as "X.cpp". A name
// without any '/' is logged whole.
void MeldeUebergangenenSchritt(const char* datei, unsigned zeile, const char* funktion, const std::exception& fehler)
{
    const char* name = std::strrchr(datei, '/');
    qWarning("kazumbo: a step of %s (%s:%u) failed and was skipped: %s", funktion, name ? name + 1 : datei, zeile,
             fehler.what());
}

// A SchreibFehler of kind NichtGesichert gives Unbestaetigt; any other SchreibFehler gives Nein.
// Both carry the reason in the language H().Sprache holds at that moment. Any other std::exception
// gives Nein with no reason, and exceptions not derived from std::exception pass through.
Gespeichert Speichere(const std::function<void()>& speichere)
{
    try {
        speichere();
        return Gespeichert::Ja;
    } catch (const GanzeDatei::SchreibFehler& f) {
        return {f.art == GanzeDatei::SchreibFehler::Art::NichtGesichert ? Gespeichert::Unbestaetigt : Gespeichert::Nein,
                Meldung::Grund(f, H().Sprache)};
    } catch (const std::exception&) {
        return Gespeichert::Nein;
    }
}

// Going past an end always lands on the far end, not on a wrapped-around position. With anzahl 10:
// 1 + (-1) = 0 gives 10, 10 + 1 = 11 gives 1, and 3 + 20 = 23 also gives 1.
int Blaetterziel(int aktuell, int schritt, int anzahl)
{
    const int ziel = aktuell + schritt;  // int: no 16-bit overflow near the top of the range
    if (ziel < 1)
        return anzahl;
    if (ziel > anzahl)
        return 1;
    return ziel;
}

// Up to 15 significant digits: 2.5 becomes " 2.5" and -2.5 becomes "-2.5".
QString MitVorzeichenplatz(double zahl)
{
    return (zahl >= 0 ? QStringLiteral(" ") : QString()) + QString::number(zahl, 'g', 15);
}

// The digits replace the template's last characters. For example, template "K0000" with 42 gives
// "K00" + "42" = "K0042", while 123456 gives "123456".
void BildeNummernName(const QString& vorlage, int nummer)
{
    const QString ziffern = QString::number(nummer);
    // A number longer than the template takes the template's place entirely.
    if (ziffern.size() >= vorlage.size())
        H().Dateiname = ziffern;
    else
        H().Dateiname = vorlage.left(vorlage.size() - ziffern.size()) + ziffern;
}

namespace {
// The available area of the window's screen; empty when there is no screen.
QRect VerfuegbareFlaeche(const QWidget* fenster)
{
    QScreen* schirm = fenster->screen();
    if (!schirm)
        schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

// Example on a stretch from 0 to 1000: a 200-long window at 900 gives min(900, 800) = 800. A
// 1200-long window gives min(900, -200) = -200, which max then raises to 0.
int InDieStrecke(int anfang, int laenge, int streckeAnfang, int streckeLaenge)
{
    // The far edge first, then the near one: a window longer than the stretch keeps its near edge.
    anfang = qMin(anfang, streckeAnfang + streckeLaenge - laenge);
    return qMax(anfang, streckeAnfang);
}
}

// Without an area, the frame's own top left corner is returned unchanged.
QPoint LageImSchirm(const QRect& rahmen, const QRect& flaeche)
{
    if (flaeche.isEmpty())
        return rahmen.topLeft();
    return {InDieStrecke(rahmen.x(), rahmen.width(), flaeche.x(), flaeche.width()),
            InDieStrecke(rahmen.y(), rahmen.height(), flaeche.y(), flaeche.height())};
}

// Modes: 0 is the left edge, 1 the right edge, 2 the top and 3 the bottom, each centred along the
// other axis; 4 is the centre. Centring uses integer division, so a 301-wide frame in a 1000-wide
// area starts 349 in. The frame geometry is used so that the window's border counts, and move() on
// a top-level window places that frame.
void ZentriereFenster(QWidget* fenster, int modus)
{
    if (!fenster || modus < 0 || modus > 4)
        return;
    const QRect flaeche = VerfuegbareFlaeche(fenster);
    if (flaeche.isEmpty())
        return;
    const QRect rahmen = fenster->frameGeometry();
    int links = rahmen.x();
    int oben = rahmen.y();
    const int mitteLinks = flaeche.x() + (flaeche.width() - rahmen.width()) / 2;
    const int mitteOben = flaeche.y() + (flaeche.height() - rahmen.height()) / 2;
    switch (modus) {
    case 0: links = flaeche.x(); oben = mitteOben; break;
    case 1: links = flaeche.x() + flaeche.width() - rahmen.width(); oben = mitteOben; break;
    case 2: links = mitteLinks; oben = flaeche.y(); break;
    case 3: links = mitteLinks; oben = flaeche.y() + flaeche.height() - rahmen.height(); break;
    case 4: links = mitteLinks; oben = mitteOben; break;
    }
    fenster->move(LageImSchirm(QRect(QPoint(links, oben), rahmen.size()), flaeche));
}

// A window that already has a DickerRand as a direct child gets no second one, so repeated calls
// add only one border.
void SetzeDickenRand(QWidget* fenster)
{
    if (!fenster || fenster->findChild<DickerRand*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DickerRand(fenster);
}

QUrl WebAdresseAufloesen(const QString& adresse)
{
    const QUrl url(adresse);
    // A one-letter scheme would be a drive letter, not a web address.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QDir::cleanPath(Pfade::finde(H().BasisPfad + adresse)));
}

void OeffneWebseite(const QString& adresse)
{
    Mauszeiger(11);
    // The system starts the browser on its own; a failure is not looked at.
    QDesktopServices::openUrl(WebAdresseAufloesen(adresse));
    Mauszeiger(0);
}

// The windows are first copied into guarded pointers because unloading or closing one window may
// delete others. A deleted window's pointer turns null and is skipped. Dialog windows are unloaded
// through entlade rather than closed.
void EntladeAlleFenster()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        fenster.append(w);
    for (const QPointer<QWidget>& w : fenster) {
        if (!w)
            continue;
        if (auto* dialog = qobject_cast<DialogFenster*>(w.data()))
            dialog->entlade();
        else
            w->close();
    }
}

void ErmittleOrdner()
{
    H().StartOrdner = Pfade::aktuellerOrdner();
}

// The folders below the base are written with backslashes whatever separator the base ends in. For
// example, "/g/" gives "/g/KZData\Gra\".
QString GraOrdner(const QString& basisPfad)
{
    return basisPfad + QStringLiteral("KZData\\Gra\\");
}

QString BasisAusStartOrdner(const QString& startOrdner)
{
    QString basis = startOrdner;
    if (!basis.endsWith(u'\\') && !basis.endsWith(u'/'))
        basis += u'\\';
    return basis;
}

// A base without a closing separator gets '/', whereas BasisAusStartOrdner adds '\'. The back
// folder in force starts as RueckenPfadN.
void SetzePfade(const QString& basisPfad)
{
    Haupt& h = H();
    h.BasisPfad = basisPfad;
    if (!h.BasisPfad.endsWith(u'/') && !h.BasisPfad.endsWith(u'\\'))
        h.BasisPfad += u'/';
    h.DatenPfad = h.BasisPfad + QStringLiteral("KZData\\");
    h.GraPfad = GraOrdner(h.BasisPfad);
    h.TonPfad = h.BasisPfad + QStringLiteral("KZData\\Ton\\");
    h.RueckenPfadN = h.BasisPfad + QStringLiteral("KZData\\XRn\\");
    h.RueckenPfadR = h.BasisPfad + QStringLiteral("KZData\\XRr\\");
    h.RueckenPfadR2 = h.BasisPfad + QStringLiteral("KZData\\XRr2\\");
    h.RueckenPfadR3 = h.BasisPfad + QStringLiteral("KZData\\XRr3\\");
    h.RueckenPfad = h.RueckenPfadN;
}
