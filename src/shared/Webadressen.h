#pragma once

// The program has no site on the internet: every address opens a page that the data tree ships,
// relative to the base folder. OeffneWebseite resolves them.
namespace Webadresse {
inline constexpr const char* Macher = "KZData/Web/index.html";      // the maker's home page
inline constexpr const char* Spiel = "KZData/Web/kazumbo.html";     // the game's page
inline constexpr const char* Bildergruppen = "KZData/Web/bildergruppen.html";  // making a group
inline constexpr const char* Lizenz = "KZData/Web/lizenz.html";
// The ten entries of the web-links window, index 0..9.
inline constexpr const char* Links[10] = {
    "KZData/Web/index.html",     "KZData/Web/kazumbo.html",  "KZData/Web/programm2.html",
    "KZData/Web/programm3.html", "KZData/Web/programm4.html", "KZData/Web/programm5.html",
    "KZData/Web/programm6.html", "KZData/Web/programm7.html", "KZData/Web/werk.html",
    "KZData/Web/programm9.html"};
}
