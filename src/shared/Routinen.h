#pragma once
#include <QString>
#include <functional>

class QWidget;

// The shared procedures. They work on H(); none returns a value the callers need, and a failure
// is a LaufzeitFehler unless the procedure handles it itself.

// Deck configuration table.
struct KartenVorgabe {
    int Kartenzahl, Paarzahl, Jokerzahl, Bonuszahl;
};
const KartenVorgabe& Vorgabe(int code);  // code 0..69
void SetzeKartenzahl(int code);

// Start settings and maxima.
void LeseStartIni();      // handles every error itself: defaults
void SchreibeStartIni();  // a failure leaves the old file whole and is raised
void LeseMaxIni();

// Picture-group tables and language files.
void LadeStandardGruppen();
void LadeKartenDaten();    // a failure is fatal: message, settings written, program ended
void LadePrivatGruppen();
void LadeSprachDatei();

// Names lists and players.
void LadeNamenListe();       // handles every error itself: the built-in list
bool SpeichereNamenListe();  // false when the list could not be written (the old file stays)
void ZaehleMitspieler();

// Small services.
void BildeNummernName(const QString& vorlage, int nummer);  // sets H().Dateiname
void SpieleTon(const QString& tonname);
void ZentriereFenster(QWidget* fenster, int modus);
void SetzeDickenRand(QWidget* fenster);
void OeffneWebseite(const QString& adresse);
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
