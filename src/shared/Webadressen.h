#pragma once
#include "Sprachtext.h"

// The program has no site on the internet: every address opens a page that the data tree ships,
// relative to the base folder; OeffneWebseite resolves it. Each page's title stands here too: the
// generator writes it as the page's title, and a window that names a page shows this title, never
// the page's address.
struct Webseite {
    const char* adresse;
    // The title in the languages the page is written in (D, E, S, F, NL); a page in English only
    // has only its English title.
    FuenfTexte titel;

    constexpr bool mehrsprachig() const
    {
        for (const char* t : titel)
            if (!t)
                return false;
        return true;
    }
};

namespace Webadresse {
inline constexpr Webseite Macher{"KZData/Web/index.html",
                                 {"Kazumbo Plus Startseite", "Kazumbo Plus home page",
                                  "Página de inicio de Kazumbo Plus", "Page d'accueil de Kazumbo Plus",
                                  "Startpagina van Kazumbo Plus"}};
// The game's page: the game, and where its picture groups come from.
inline constexpr Webseite Spiel{"KZData/Web/kazumbo.html",
                                {"Kazumbo Webseite", "Kazumbo web page", "Página web de Kazumbo",
                                 "Page web de Kazumbo", "Webpagina van Kazumbo"}};
inline constexpr Webseite Spielregeln{"KZData/Web/spielregeln.html",
                                      {"Spielregeln und Punkte", "Rules and points", "Reglas y puntos",
                                       "Règles et points", "Spelregels en punten"}};
inline constexpr Webseite Sprachen{"KZData/Web/sprachen.html",
                                   {"Sprachen", "Languages", "Idiomas", "Langues", "Talen"}};
inline constexpr Webseite Bildergruppen{"KZData/Web/bildergruppen.html",
                                        {nullptr, "The picture groups", nullptr, nullptr, nullptr}};
inline constexpr Webseite EigeneBilder{"KZData/Web/eigenebilder.html",
                                       {nullptr, "A group of your own pictures", nullptr, nullptr, nullptr}};
inline constexpr Webseite Beschreibungsdatei{
    "KZData/Web/beschreibungsdatei.html",
    {nullptr, "The description file of a picture group", nullptr, nullptr, nullptr}};
inline constexpr Webseite Kartenruecken{"KZData/Web/kartenruecken.html",
                                        {nullptr, "The card backs", nullptr, nullptr, nullptr}};
inline constexpr Webseite Kartenbilder{"KZData/Web/kartenbilder.html",
                                       {nullptr, "Where the card pictures come from", nullptr, nullptr, nullptr}};
inline constexpr Webseite Namenlisten{"KZData/Web/namenlisten.html",
                                      {nullptr, "Names lists and players", nullptr, nullptr, nullptr}};

// The pages of the ten entries of the web-links window, index 0..9. The window marks the entries
// of the pages in several languages with an "X": 0, 1, 2 and 6.
inline constexpr const Webseite* Links[10] = {&Macher,       &Spiel,         &Spielregeln,  &Bildergruppen,
                                              &EigeneBilder, &Beschreibungsdatei, &Sprachen, &Kartenruecken,
                                              &Kartenbilder, &Namenlisten};
}
