#pragma once

// The first item of every data file. The start-settings and maxima readers compare theirs exactly;
// the other readers skip it. The generator writes the same texts, so change them only together.
namespace Kopfzeile {
inline constexpr const char* StartIni = "Kazumbo Plus Starteinstellungen 1";
inline constexpr const char* MaxIni = "Kazumbo Plus Maxima 1";
inline constexpr const char* KartenDaten = "Kazumbo Plus Bildergruppen 1";
inline constexpr const char* Sprache = "Kazumbo Plus Sprachdatei 1";
inline constexpr const char* Privat = "Kazumbo Plus Eigene Bildergruppen 1";
inline constexpr const char* Namen = "Kazumbo Plus Namensliste 1";
inline constexpr const char* Beschreibung = "Kazumbo Plus Bildergruppe 1";
}
