#pragma once
#include "basis/LaufzeitFehler.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

// The shared procedures. They work on H(); none returns a value the callers need, and a failure
// is a LaufzeitFehler unless the procedure handles it itself.

// Deck configuration table.
struct KartenVorgabe {
    int Kartenzahl, Paarzahl, Jokerzahl, Bonuszahl;
};
inline constexpr int AnzahlKartenVorgaben = 70;
const KartenVorgabe& Vorgabe(int code);  // code 0..69; any other code gives a row of zeros
// Puts a configuration in force: the four counts (only for a code 0..69), Kartensumme and the
// main window's size for Kartenzahl.
void SetzeKartenzahl(int code);

// How a save went, and why it did not go well.
struct Gespeichert {
    enum Wie {
        Ja,
        Unbestaetigt,  // the new file stands in the old one's place, but the system could not confirm
                       // that it is on the disk: the save is done all the same, and the player is told
        Nein,          // not written: the old file stays
    };
    Gespeichert(Wie wie = Ja, QString grund = {}) : wie(wie), grund(std::move(grund)) {}
    friend bool operator==(const Gespeichert& gespeichert, Wie wie) { return gespeichert.wie == wie; }

    Wie wie;
    // Why it was not written or not confirmed, for the player, in the language in force when it
    // was saved (Meldung::Grund); empty when it was saved, or when no reason is known.
    QString grund;
};
// Runs a save that raises when it fails (SchreibeStartIni), and tells how it went and why.
Gespeichert Speichere(const std::function<void()>& speichere);

// Start settings and maxima.
void LeseStartIni();      // handles every error itself: defaults
// A failure leaves the old file whole and is raised. A file there that holds no settings, or is too
// large to, is kept beside it as a damaged names list is (GanzeDatei::ersetzeBeschaedigte), and
// the settings take its name; one that cannot be put aside safely stays, and that is raised.
void SchreibeStartIni();
void LeseMaxIni();        // a missing or short file is raised; another header gives 1 and 1
// The same, and false for another header: the start then takes the file for a damaged one.
[[nodiscard]] bool LeseMaxIniUndPruefeKopf();

// Picture-group tables and language files.
// LadeKartenDaten reads the standard group table. Without it there is nothing to play: when it
// cannot be read, even after the shipped tables were restored from the shipped tree or its copy
// stands in (see Spielordner::stelleTabellenWiederHer), the program ends (BeendeOhneBilder) and the
// result is false. The program has then ended, or, when a test's programmBeenden returns, is
// ending: the caller reads nothing more.
[[nodiscard]] bool LadeKartenDaten();
// Settings, maxima, the standard table, the language file and the names list, in this order.
// False when the standard table could not be read (as LadeKartenDaten). A maxima or language file
// that cannot be read is restored as the table is, else named to the player (once in a run), and
// the names list is read all the same.
[[nodiscard]] bool LadeStandardGruppen();
void LadePrivatGruppen();  // failures are raised
void LadeSprachDatei();    // failures are raised
// A downloaded group's description file (GewaehlterPfad, or the file given) becomes the only
// group. Failures are raised, and what was done before the failing item stays done.
void LadeDownloadGruppe();
void LadeDownloadGruppe(const QString& pfad);


// The end of the program without pictures: the player is told, with the name of the file that
// could not be read, the settings are written (a failure does not stop the end), every window is
// unloaded, and Dienste().programmBeenden ends the program with exit code 1.
void BeendeOhneBilder(const QString& datei);

// Bounds of the counts in the group tables: a count outside them makes the table unreadable.
inline constexpr int MaxGruppen = 9999;
inline constexpr int MaxBilder = 9999;  // "K0000" holds four digits
inline constexpr int MaxJoker = 99;     // "J00" holds two

// Names lists and players.
// Handles every error itself: the built-in list. A list file that is there but holds no names list
// (or is too large to be one) is noted as damaged (NamenBeschaedigt); one that cannot be opened (no
// permission, a folder in its place) as unreadable (NamenUnlesbar). A missing one is neither.
void LadeNamenListe();
// Gespeichert::Nein when the list was not written (the old file stays): the file cannot be
// written, or it exists and the slots were not read from it (NamenGelesenAus), so that neither the
// built-in list nor the names of another list ever replace a player's list. A file that was found
// damaged (NamenBeschaedigt) and still is one is no list to keep: it is put aside beside itself,
// as "<name>.damaged" (or "<name>.damaged-2" and on, never over an earlier one), and the list
// takes its place under the very name the damaged file had; unless the player has made it
// read-only, which keeps it as it is. The reason goes with Nein where one is known.
Gespeichert SpeichereNamenListe();
// What the player is told of the list file that the last LadeNamenListe found damaged or could not
// open, with the reason where the reader gave one, in the language in force; empty when it found
// none.
QString MeldungUnlesbareNamenListe();
void ZaehleMitspieler();
// The names-list files a names list may be kept in: "skz_names1.dat" ... "skz_names6.dat".
bool IstNamenDatei(const QString& name);
// The names-list file a text names, as it is written by hand: one of the six whatever its letter
// case and surrounding blanks, given as its own lower-case name; empty for any other text.
QString NamenDateiAus(const QString& text);

// A step of a sequence that goes on after a run-time error: the error ends only this step. What it
// ends is logged (qWarning) with the place of the step, so that a player's report can say what
// failed.
// The place of the step, where Schritt is called, comes from the compiler's built-ins: clang 14
// cannot give std::source_location with Debian's standard library.
void MeldeUebergangenenSchritt(const char* datei, unsigned zeile, const char* funktion, const std::exception& fehler);
template <typename Rumpf>
void Schritt(Rumpf&& rumpf, const char* datei = __builtin_FILE(), unsigned zeile = __builtin_LINE(),
             const char* funktion = __builtin_FUNCTION())
{
    try {
        rumpf();
    } catch (const std::exception& fehler) {
        MeldeUebergangenenSchritt(datei, zeile, funktion, fehler);
    }
}

// Small services.
// The picture `schritt` places on from `aktuell` among 1..anzahl; a step past either end goes
// round to the other end (to anzahl below 1, to 1 above anzahl).
int Blaetterziel(int aktuell, int schritt, int anzahl);
// A number as text with the place of its sign: a blank before a number that is not negative.
QString MitVorzeichenplatz(double zahl);
void BildeNummernName(const QString& vorlage, int nummer);  // sets H().Dateiname
void SpieleTon(const QString& tonname);
// Places the window by mode 0..4 (4: centred) in the available area of its screen, the rest of
// the screen being the desktop's panels; any other mode leaves it where it is. A place that would
// put part of the window outside that area is moved as LageImSchirm says.
void ZentriereFenster(QWidget* fenster, int modus);
// Where a window whose frame would lie at `rahmen` is to lie in the available area `flaeche`: at
// that place when the window lies wholly inside there, else moved just enough to lie inside; a
// window wider or higher than the area keeps its left or top edge in it, so that its top left
// corner stays on the screen.
QPoint LageImSchirm(const QRect& rahmen, const QRect& flaeche);
void SetzeDickenRand(QWidget* fenster);
void OeffneWebseite(const QString& adresse);
// The address OeffneWebseite hands to the system: an address with a scheme as it is, any other
// as a file under BasisPfad.
QUrl WebAdresseAufloesen(const QString& adresse);
// Waits until the sound module's loading thread, if one runs, has ended. Every end of the program
// does so first.
void WarteAufTonModul();
void EntladeAlleFenster();
template <typename T> void Tausche(T& a, T& b) { T t = a; a = b; b = t; }
void ErmittleOrdner();

// What the shared procedures need of the windows, which they must not know. The game table
// fills these in; tests put their own in.
struct FensterDienste {
    std::function<void(int nummer)> zeigeInfoSeite;  // Info07 / Info08, modal
    std::function<void()> programmBeenden;           // ends the program with exit code 1
    std::function<void(const QString& text)> meldung; // an information box with an OK button
};
FensterDienste& Dienste();

// Builds every folder of the shared state from the base folder (ends in a separator).
void SetzePfade(const QString& basisPfad);
// The picture folder SetzePfade() gives `basisPfad`.
QString GraOrdner(const QString& basisPfad);
// The base folder the start takes from its start folder: it with a closing separator.
QString BasisAusStartOrdner(const QString& startOrdner);
