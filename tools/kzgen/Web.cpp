// The local web pages that the program's web buttons open (KZData/Web). The program has no site
// on the internet, so these pages are its home page, its game page and the pages of its links.
#include "Teile.h"

#include "Zeichnen.h"

#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kzgen {

namespace {

const char* const kStil =
    "body{font-family:'Liberation Sans',Arial,sans-serif;background:#f4f1e8;color:#222;margin:0}"
    "header{background:#009ad6;color:#fff;padding:14px 24px}header h1{margin:0;font-size:26px}"
    "main{max-width:760px;margin:0 auto;padding:8px 24px 32px}h2{color:#006c99}"
    "nav{background:#e0e0e0;padding:6px 24px}nav a{margin-right:14px;color:#005a80}"
    "code,pre{background:#fff;border:1px solid #ccc;padding:1px 4px}pre{padding:8px}"
    "p.de{color:#555;font-style:italic}";

const char* const kNavigation =
    "<nav><a href=\"index.html\">Home</a><a href=\"kazumbo.html\">Kazumbo Plus</a>"
    "<a href=\"bildergruppen.html\">Picture groups</a><a href=\"lizenz.html\">Licence</a>"
    "<a href=\"werk.html\">How it is made</a></nav>";

void seite(const QString& ordner, const char* datei, const char* titel, const char* inhalt)
{
    const QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
        "<style>%2</style>\n</head>\n<body>\n<header><h1>%1</h1></header>\n%3\n<main>\n%4\n</main>\n"
        "</body>\n</html>\n")
        .arg(QString::fromUtf8(titel), QString::fromUtf8(kStil), QString::fromUtf8(kNavigation),
             QString::fromUtf8(inhalt));
    schreibeDatei(ordner + QLatin1Char('/') + QLatin1String(datei), html.toUtf8());
}

// The project's helper programs, one page each: what it is and how to run it.
struct Programm {
    const char* datei;
    const char* name;
    const char* text;
};

const Programm kProgramme[] = {
    {"programm2.html", "kzgen – the data-tree generator",
     "<p><code>kzgen &lt;data folder&gt; &lt;design folder&gt;</code> writes the whole data tree of "
     "Kazumbo Plus: the settings and group tables, the names lists, every card face, Joker, Bonus "
     "picture and card back, the buttons and headers in five languages, the sounds and these pages. "
     "It also draws the pictures of the windows' own designs.</p>"
     "<p>Every picture is drawn or rendered from the Noto Color Emoji font; every sound is "
     "synthesized. The build runs it, and it always writes the same files.</p>"
     "<p class=\"de\">kzgen schreibt den ganzen Datenbaum des Spiels: Tabellen, Bilder, Töne und "
     "diese Seiten.</p>"},
    {"programm3.html", "test_shared – tests of the shared layer",
     "<p>Checks the data-file reader and writer (every item kind, umlauts and the euro sign in "
     "Windows-1252, files that end early, LF-only files, numbers out of range), the paths and the "
     "picture controls. Run it with <code>ctest</code> in the build folder.</p>"},
    {"programm4.html", "test_game – tests of the game table",
     "<p>Plays the card table on a virtual screen: laying out the deck, turning cards, pairs, "
     "Jokers and Bonus cards, the scores and the end of a game.</p>"},
    {"programm5.html", "test_players – tests of the names and the score list",
     "<p>Drives the names window and the score list: editing, sorting, saving and switching the "
     "six names lists.</p>"},
    {"programm6.html", "test_deck – tests of deck size and card backs",
     "<p>Tries every deck size and every card back of the four back folders.</p>"
     "<p class=\"de\">Prüft alle Kartenzahlen und alle Rückseiten.</p>"},
    {"programm7.html", "test_pictures – tests of the picture groups",
     "<p>Checks the group choosers, the private groups and the reading of a group description "
     "file (<code>.kzd</code>).</p>"},
    {"programm9.html", "test_tools – the data-tree check",
     "<p>Walks the full list of files the game needs and checks that each one exists and loads: "
     "pictures at their size, cursors, sounds as WAVE files and the data files through the "
     "program's own reader.</p>"},
};

}

void schreibeWebseiten(const QString& ordner)
{
    QDir().mkpath(ordner);
    seite(ordner, "index.html", "Kazumbo Plus – home page",
          "<p>Welcome! This is the home page of <b>Kazumbo Plus</b>, a pairs card game for the whole "
          "family. The pages here come with the game and open without an internet connection.</p>"
          "<ul><li><a href=\"kazumbo.html\">The game</a></li>"
          "<li><a href=\"bildergruppen.html\">Make your own picture group</a></li>"
          "<li><a href=\"lizenz.html\">Licence</a></li>"
          "<li><a href=\"werk.html\">How the game is made</a></li></ul>"
          "<p class=\"de\">Willkommen auf der Startseite von Kazumbo Plus, einem Paare-Spiel für die "
          "ganze Familie.</p>"
          "<p class=\"de\">Bienvenue – Bienvenidos – Welkom!</p>");
    seite(ordner, "kazumbo.html", "Kazumbo Plus – the game",
          "<p>Kazumbo Plus is a pairs card game (\"memory\") for up to eighteen players at one "
          "computer. A shuffled deck of 10 to 105 cards lies face down. Turn over two cards: a pair "
          "scores 5 points and you go on; two different cards pass the turn. A Joker costs 10 points "
          "and passes the turn; a Bonus card gives 10 points and you go on. When the table is empty, "
          "the score list shows who has won.</p>"
          "<h2>What you can choose</h2><ul><li>the number of cards,</li><li>the picture group "
          "(animals, fruit, vehicles, faces, numbers, shapes and more),</li><li>the card back,</li>"
          "<li>the players, from six names lists,</li><li>the language: German, English, Spanish, "
          "French or Dutch,</li><li>sound on or off.</li></ul>"
          "<p class=\"de\">Kazumbo Plus ist ein Paare-Spiel für bis zu achtzehn Spieler an einem "
          "Rechner. Ein Paar bringt 5 Punkte, ein Joker kostet 10, eine Bonuskarte bringt 10.</p>");
    seite(ordner, "bildergruppen.html", "Making your own picture group",
          "<p>A picture group is a folder of JPEG pictures, each 105 x 129 pixels (portrait):</p>"
          "<ul><li><code>K0000.jpg</code> – the Bonus picture,</li>"
          "<li><code>K0001.jpg</code>, <code>K0002.jpg</code> … – the card pictures, numbered without "
          "gaps (the largest deck needs 52 of them),</li>"
          "<li><code>J01.jpg</code>, <code>J02.jpg</code> … – the Joker pictures; <code>J01.jpg</code> "
          "is always needed.</li></ul>"
          "<h2>Your own groups</h2><p>Put the folder into <code>PRI</code> and add a record to "
          "<code>Private.dat</code> in the game folder: a label, the folder name, the number of "
          "Jokers and the number of card pictures, one item per line.</p>"
          "<h2>A group with a description file</h2><p>Put the folder anywhere, for example into "
          "<code>DLO</code>, and write a description file with the extension <code>.kzd</code> next "
          "to it. It holds exactly five lines:</p>"
          "<pre>\"Kazumbo Plus Bildergruppe 1\"\n\"Buchstaben\"\n2\n40\n1</pre>"
          "<ol><li>a first line of any text in double quotes,</li><li>the picture folder, relative to "
          "the .kzd file, in double quotes and without a trailing backslash,</li><li>the number of "
          "Jokers,</li><li>the number of card pictures,</li><li>the format class 0 to 3: 0 plays "
          "with thin-bordered cards and the plain backs, 1 to 3 with the framed backs.</li></ol>"
          "<p>Open it with the folder button of the game. The sample <code>DLO/Beispiel.kzd</code> "
          "shows how it is done.</p>");
    seite(ordner, "lizenz.html", "Kazumbo Plus – licence",
          "<p>Kazumbo Plus is freeware. You may pass it on to others free of charge and unchanged.</p>"
          "<p>All pictures, sounds and pages of the game are made by its own generator "
          "(<a href=\"programm2.html\">kzgen</a>). The card pictures that show emoji are rendered from "
          "the Noto Color Emoji font, which is distributed under the SIL Open Font License 1.1. The "
          "texts use the Liberation fonts (SIL Open Font License 1.1). The program is built with Qt 6 "
          "(GNU LGPL 3).</p>"
          "<p class=\"de\">Kazumbo Plus ist Freeware: Es darf kostenlos und unverändert weitergegeben "
          "werden.</p>");
    seite(ordner, "werk.html", "How Kazumbo Plus is made",
          "<p>Kazumbo Plus is written in C++20 with Qt 6 Widgets. Every window of the game is one "
          "class; the rules of the game are plain code with their own tests.</p>"
          "<p>Nothing in the data tree is copied from elsewhere: the generator "
          "<a href=\"programm2.html\">kzgen</a> draws every picture, synthesizes every sound (a plucked "
          "guitar, applause, a bell, a tiny formant voice that says \"Hallo\") and writes these pages "
          "each time the game is built.</p>"
          "<p>The tests run on a virtual screen; see the pages of the test programs linked from "
          "the game's web window.</p>");
    for (const Programm& p : kProgramme)
        seite(ordner, p.datei, p.name, p.text);
}

}
