#pragma once
#include "basis/LaufzeitFehler.h"

#include <QString>
#include <QUrl>
#include <functional>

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

// Start settings and maxima.
void LeseStartIni();      // handles every error itself: defaults
void SchreibeStartIni();  // a failure leaves the old file whole and is raised
void LeseMaxIni();        // a missing or short file is raised; another header gives 1 and 1

// Picture-group tables and language files.
// Start settings, maxima, standard group table, language file and names list. A maxima or
// language file that cannot be read is named to the player, and the names list is read all the same.
void LadeStandardGruppen();
void LadeKartenDaten();    // a failure is fatal: message, settings written, program ended
void LadePrivatGruppen();  // failures are raised
void LadeSprachDatei();    // failures are raised

// Raised by LadeKartenDaten after its fatal path has asked the program to end, so that no
// caller reads on when Dienste().programmBeenden returns (it does only under test).
class ProgrammEnde : public LaufzeitFehler {
public:
    ProgrammEnde() : LaufzeitFehler(QStringLiteral("Programm beendet")) {}
};

// Bounds of the counts in the group tables: a count outside them makes the table unreadable.
inline constexpr int MaxGruppen = 9999;
inline constexpr int MaxBilder = 9999;  // "K0000" holds four digits
inline constexpr int MaxJoker = 99;     // "J00" holds two

// Names lists and players.
void LadeNamenListe();       // handles every error itself: the built-in list
bool SpeichereNamenListe();  // false when the list could not be written (the old file stays)
void ZaehleMitspieler();
// The names-list files a names list may be kept in: "skz_names1.dat" ... "skz_names6.dat".
bool IstNamenDatei(const QString& name);

// Small services.
void BildeNummernName(const QString& vorlage, int nummer);  // sets H().Dateiname
void SpieleTon(const QString& tonname);
void ZentriereFenster(QWidget* fenster, int modus);
void SetzeDickenRand(QWidget* fenster);
void OeffneWebseite(const QString& adresse);
// The address OeffneWebseite hands to the system: an address with a scheme as it is, any other
// as a file under BasisPfad.
QUrl WebAdresseAufloesen(const QString& adresse);
// The sound file SpieleTon last handed to the player; empty when the last call stayed silent.
QString LetzteTonDatei();
void EntladeAlleFenster();
template <typename T> void Tausche(T& a, T& b) { T t = a; a = b; b = t; }
void ErmittleOrdner();

// What the shared procedures need of the windows, which they must not know. The game table
// fills these in; tests put their own in.
struct FensterDienste {
    std::function<void(int nummer)> zeigeInfoSeite;  // Info07 / Info08, modal
    std::function<void()> programmBeenden;           // ends the program after the fatal message
    std::function<void(const QString& text)> meldung; // an information box with an OK button
};
FensterDienste& Dienste();

// Builds every folder of the shared state from the base folder (ends in a separator).
void SetzePfade(const QString& basisPfad);
