#pragma once
#include <QString>
#include <vector>

// The state that every window and shared procedure reads and writes. Integers hold 16-bit values
// (the data files are range-checked when read); flags are -1/0 or 1/0 as each comment says.
// Arrays run 0..n; element 0 of the group and names arrays is never used.
struct Haupt {
    // Folders and file names. Folder values end in a separator; "\" in a value is a separator.
    QString StartOrdner, BasisPfad, DatenPfad, GraPfad, TonPfad;
    QString RueckenPfadN, RueckenPfadR, RueckenPfadR2, RueckenPfadR3, RueckenPfad;
    QString BildEndung, RueckenVorlage, BilderBasis, KartenOrdner, NamenDatei;
    QString DownloadOrdner, GewaehlterOrdner, GewaehlteDatei, GewaehlterPfad;

    // Settings, switches and answers.
    QString Sprache;
    int StarteMitFragen = 0;     // 1 = leaving the start frame asks through three windows
    int RueckenNummer = 0;       // chosen card back, R0001 onward
    int TonAus = 0;              // -1 = muted
    int SofortStarten = 0;       // always 1 once loaded
    int SpielLaeuft = 0;         // -1 while a game runs
    int AntwortJa = 0;           // -1 yes, 0 no; never reset before a confirmation
    int NeuesSpielNachListe = 0; // 1 = the score list asked for a new game
    int KartenCode = 0;          // deck configuration 0..69
    int KartenCodeWahl = 0;

    // Picture groups: one set of arrays serves standard, private and downloaded groups.
    int AnzahlGruppen = 0;
    int Gruppe = 0;
    std::vector<QString> GruppenOrdner, KartenVorlage, JokerVorlage, GruppenName, GruppenInhalt;
    std::vector<int> GruppenBilderzahl, GruppenJokerzahl, GruppenFormat;
    int BilderGesamt = 0;
    int BilderQuelle = 0;  // 1 = BilderBasis & GruppenOrdner(Gruppe), 2 = downloaded group
    int BildFormat = 0;    // FormatKlasse of the picture set in use
    int PrivatGruppenZahl = 0;
    int RueckenMax = 0;

    // Deck configuration, set only by SetzeKartenzahl.
    int Kartenzahl = 0, Paarzahl = 0, Jokerzahl = 0, Bonuszahl = 0, Kartensumme = 0;
    int FensterHoehe = 0, FensterBreite = 0;  // twips

    // Names list and players.
    std::vector<QString> NamenListe;  // 0..18
    std::vector<int> NamenAktiv;      // 0..18, 1 = plays
    QString NamenGelesenAus;          // the list file the slots were read from; empty: built-in list
    QString NamenBeschaedigt;         // the list file the last read found damaged; empty: none
    QString NamenUnlesbar;            // the list file the last read could not open (no permission,
                                      // a folder in its place): it stays as it is; empty: none
    std::vector<QString> SpielerName; // 0..18, play order
    int SpielerZahl = 0;
    std::vector<int> Punkte, JokerJeSpieler, BonusJeSpieler;  // 0..18

    // Point values, set at load and never changed.
    int PunktePaar = 0, PunkteUngleich = 0, PunkteJoker = 0, PunkteBonus = 0;

    // The running game.
    std::vector<int> Kartenstapel;  // 0..110, KartenArt at deck position 1..Kartensumme
    int Karte1Wert = 0, Karte2Wert = 0, Karte1Lage = 0, Karte2Lage = 0;
    int RestKarten = 0, RestJoker = 0, RestBonus = 0;
    int AktSpieler = 0;
    int JokerBild = 0;
    // The folders a deal takes its picture cards, its Bonus picture and its Joker picture from
    // where the group in use has none that can be shown: a standard group's. Empty: the group's own.
    QString BilderErsatz, BonusErsatz, JokerErsatz;
    int KartenWert = 0;
    QString Dateiname;
};

// The one shared state of the program; tests replace its contents with a fresh Haupt{}.
Haupt& H();

// Re-dimensioning an array always empties it: elements 0..obergrenze, all 0 or empty.
template <typename T>
void ReDim(std::vector<T>& feld, int obergrenze)
{
    feld.assign(obergrenze < 0 ? 0 : static_cast<size_t>(obergrenze) + 1, T{});
}

// Card values kept in a card's tag.
namespace KartenArt {
inline constexpr int Joker = 10000;
inline constexpr int Bonus = 20000;
inline constexpr int Platzhalter = 30000;
inline constexpr const char* Genommen = "genommen";
}
