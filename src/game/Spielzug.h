#pragma once
#include <QString>
#include <cstdint>

// What a turn asks of the card table. The main window does it with its controls; tests record it.
class TischAnzeige {
public:
    virtual ~TischAnzeige() = default;
    virtual void dieKarte(int index) = 0;  // H().KartenWert from the card's tag
    virtual void DoZeigeEinzelKarte(int kartenArt, int lage) = 0;
    virtual void LegeRücken(int lage) = 0;
    virtual void VersteckeKarte(int lage) = 0;
    virtual void SetzeKartenTag(int lage, const QString& tag) = 0;
    virtual void ZeigeNachricht(const QString& text) = 0;
    virtual void ZeigeNamenAnzeige(const QString& text) = 0;
    virtual void ZeigeAnsichtsFeld() = 0;
    virtual void Maus_Spielbereit(int ikon) = 0;
    virtual void Maus_WeiterKlick() = 0;
    virtual void Maus_Joker() = 0;
    virtual void Maus_bonus() = 0;
    virtual void SpieleZugTon(const QString& tonname) = 0;
    virtual void überprüfe_Spielende() = 0;
};

// The turn: a first card, a second card, the six pending states and the continue-click that
// carries them out. Points are booked at the click; the turn passes at the continue-click.
class Spielzug {
public:
    explicit Spielzug(TischAnzeige& tisch) : m_tisch(tisch) {}

    // Pending states; 0 = none.
    enum : std::uint8_t { ErsteJoker = 1, ErsteBonus = 2, ZweiteJoker = 3, ZweiteBonus = 4, Paar = 5, Ungleich = 6 };

    QString Meldung;             // what Nachricht shows after the current click
    int Warten = 0;              // -1 while the table waits for the continue-click
    std::uint8_t Karte1Index = 0;
    std::uint8_t Zustand = 0;
    std::uint8_t KlickZahl = 0;  // 0 = first card next, 1 = second card expected

    void Karte_Click(int Index);
    void überprüfe_Karte_1();
    void überprüfe_Karte_2();
    void überprüfe_auf_gleiche_Karten();
    void BerechnePunkte(int Spieler, int Wert);
    void SpielerWeiter();
    void Schreib_Namen_und_Punkte();

    void schalte_um();
    void auf_Weiterklick_warten();
    void Karte_wieder_herumdrehen(int Wert);

private:
    void setzeMeldung(const QString& text);
    // Books the points of a try's end and makes the table wait in a pending state.
    void schwebe(std::uint8_t zustand, int punkte, const QString& meldung, const char* ton);
    void nimmWeg(int lage);

    TischAnzeige& m_tisch;
};
