// The local web pages that the game's web buttons and its web-links window open (KZData/Web).
// The program has no site on the internet: these pages are its home page, its game page and what
// a family wants to read about the game. Every page's address and title come from
// shared/Webadressen.h; the samples of the private group table and of a description file are the
// very files the tree ships, so that the pages never show a format the game does not read.
#include "Teile.h"

#include "Gruppen.h"
#include "Zeichnen.h"
#include "shared/Webadressen.h"
#include "shared/basis/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace kzgen {

namespace {

// One stylesheet is put inline into the <style> element of every page that schreibe writes, so
// each HTML file opens on its own without a separate CSS file beside it. The string passes through
// u() before it is inserted. That keeps the quoted font names and any non-ASCII character intact,
// because the pages are written out as UTF-8.
const char* const kStil =
    "body{font-family:'Liberation Sans',Arial,sans-serif;background:#f4f1e8;color:#222;margin:0;line-height:1.45}"
    "header{background:#009ad6;color:#fff;padding:14px 24px}header h1{margin:0;font-size:26px}"
    "main{max-width:780px;margin:0 auto;padding:8px 24px 32px}h2{color:#006c99}h3{color:#006c99;margin-bottom:4px}"
    "nav{background:#e0e0e0;padding:6px 24px}nav a{margin-right:14px;color:#005a80}"
    "section{border-bottom:2px solid #009ad6;padding-bottom:12px}"
    "code,pre{background:#fff;border:1px solid #ccc;padding:1px 4px}pre{padding:8px}"
    "table{border-collapse:collapse}td,th{border:1px solid #bbb;padding:3px 8px;text-align:left;vertical-align:top}";

// Language codes, indexed 0 to 4 throughout this file. The order must stay German, English,
// Spanish, French, Dutch: the same index picks a page title, a text from fuenf, a section id and
// its navigation anchor. Adding or reordering a language means changing every five-element array
// here in step.
const char* const kLang[5] = {"de", "en", "es", "fr", "nl"};
// The link texts of the language navigation, in the same order as kLang. Some names hold non-ASCII
// letters, so they are decoded with u() and never with fromLatin1.
const char* const kSprachName[5] = {"Deutsch", "English", "Español", "Français", "Nederlands"};
// The index of English in kLang. English-only pages always use this index for their title.
// gruppenseite also uses it for the group titles and descriptions.
constexpr int kEnglisch = 1;

// Turns the UTF-8 literals of this source into QString. Every literal with accents or typographic
// quotes goes through here, so a character such as "é" stays one letter instead of becoming two
// Latin-1 characters.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Pages are written to basis + "/" + adresse, but links between them use only the last path
// component. For example, an address ending in "/regeln.html" becomes "regeln.html". Such a link
// resolves as long as both pages are written into the same folder.
QString dateiName(const Webseite& seite)
{
    return QFileInfo(QString::fromLatin1(seite.adresse)).fileName();
}

// A page's title in a language; a page in English only has its English title everywhere.
QString titel(const Webseite& seite, int sprache)
{
    return u(seite.titel[static_cast<size_t>(seite.mehrsprachig() ? sprache : kEnglisch)]);
}

// The pages link to each other as {key}; the key is replaced by the page's file name.
struct Schluessel {
    // The key without braces; verlinke adds them, so "regeln" matches "{regeln}" in the HTML.
    const char* name;
    // Points at one of the Webadresse page objects, which outlive this table.
    const Webseite* seite;
};
// Every {key} used in the page texts must appear here. A key that is missing stays in the output
// as literal text and becomes a broken link. Adding a page that others link to means adding an
// entry with a new key.
const Schluessel kSchluessel[] = {
    {"start", &Webadresse::Macher},         {"spiel", &Webadresse::Spiel},
    {"regeln", &Webadresse::Spielregeln},   {"gruppen", &Webadresse::Bildergruppen},
    {"eigene", &Webadresse::EigeneBilder},  {"kzd", &Webadresse::Beschreibungsdatei},
    {"sprachen", &Webadresse::Sprachen},    {"ruecken", &Webadresse::Kartenruecken},
    {"bilder", &Webadresse::Kartenbilder},  {"namen", &Webadresse::Namenlisten},
};

// Takes the HTML by value and replaces every placeholder of kSchluessel in that copy. Each key is
// replaced at all of its occurrences. For example, "<a href=\"{kzd}\">" becomes a link to the file
// name of Webadresse::Beschreibungsdatei. schreibe applies this only to the navigation and the
// body, not to the title or the header.
QString verlinke(QString html)
{
    // QString::replace changes all occurrences of the key in one call, so a page may link to the
    // same target any number of times.
    for (const Schluessel& s : kSchluessel)
        html.replace(QLatin1Char('{') + QLatin1String(s.name) + QLatin1Char('}'), dateiName(*s.seite));
    return html;
}

// Returns the link with an unresolved {start}. It only works because schreibe passes the
// navigation through verlinke, which turns {start} into the file name of Webadresse::Macher.
QString heimLink()
{
    return QStringLiteral("<a href=\"{start}\">⌂ Kazumbo Plus</a>");
}

// Assembles the whole HTML document and writes it to basis + "/" + seite.adresse. lang is the
// value of the html lang attribute. kopf is plain text, and it is escaped here. navigation and
// inhalt are HTML fragments that may hold {key} placeholders; they are resolved here but not
// escaped.
void schreibe(const QString& basis, const Webseite& seite, const QString& lang, const QString& kopf,
              const QString& navigation, const QString& inhalt)
{
    // Builds the window title from the page's title in all five languages, keeping only the first
    // copy of each. An English-only page returns the same English title five times, so its title
    // becomes that one string. A multilingual page whose title reads the same in two languages
    // lists it once, in kLang order.
    QStringList titelTeile;
    for (int s = 0; s < 5; ++s)
        if (!titelTeile.contains(titel(seite, s)))
            titelTeile << titel(seite, s);
    // The multi-argument arg() fills %1 to %6 in a single pass. A "%2" inside an inserted text
    // therefore stays as it is and is not filled again. The title and the header are escaped
    // because they are plain text. The body and the navigation are inserted raw because they carry
    // markup.
    const QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>%2</title>\n"
        "<style>%3</style>\n</head>\n<body>\n<header><h1>%4</h1></header>\n<nav>%5</nav>\n<main>\n%6\n</main>\n"
        "</body>\n</html>\n")
        .arg(lang, titelTeile.join(QStringLiteral(" · ")).toHtmlEscaped(), u(kStil), kopf.toHtmlEscaped(),
             verlinke(navigation), verlinke(inhalt));
    // The bytes are UTF-8, which matches the meta charset declared in the head. Any other encoding
    // would garble the accented texts.
    schreibeDatei(basis + QLatin1Char('/') + QLatin1String(seite.adresse), html.toUtf8());
}

// A page in the five languages: one section each, headed by the page's title in that language.
void mehrsprachigeSeite(const QString& basis, const Webseite& seite, const std::array<QString, 5>& texte,
                        bool mitHeimLink = true)
{
    // The navigation starts with the home link unless it is left out. It then gets one anchor per
    // language that jumps to that language's section on the same page.
    QString navigation = mitHeimLink ? heimLink() : QString();
    // Each "#de", "#en" and so on targets the id given to the matching section below.
    for (int s = 0; s < 5; ++s)
        navigation += QStringLiteral("<a href=\"#%1\">%2</a>").arg(QLatin1String(kLang[s]), u(kSprachName[s]));
    // Each section gets the same code as both its lang attribute and its id. The id is what makes
    // the navigation anchors work. The lang attribute marks the section's language separately from
    // the page-wide "mul".
    QString inhalt;
    // The heading is the page's title in that language, escaped; the text itself is inserted as
    // ready HTML.
    for (int s = 0; s < 5; ++s)
        inhalt += QStringLiteral("<section lang=\"%1\" id=\"%1\">\n<h2>%2</h2>\n%3\n</section>\n")
                      .arg(QLatin1String(kLang[s]), titel(seite, s).toHtmlEscaped(), texte[static_cast<size_t>(s)]);
    // "mul" declares the document as multilingual. The header is the fixed program name rather
    // than one language's title, because the page serves all five languages.
    schreibe(basis, seite, QStringLiteral("mul"), QStringLiteral("Kazumbo Plus"), navigation, inhalt);
}

// Turns five UTF-8 literals into QStrings in the same positions. The callers list the texts as
// German, English, Spanish, French, Dutch, which is what mehrsprachigeSeite expects.
std::array<QString, 5> fuenf(const std::array<const char*, 5>& texte)
{
    std::array<QString, 5> q;
    for (size_t s = 0; s < 5; ++s)
        q[s] = u(texte[s]);
    return q;
}

// An English page: lang "en", the English title as header, and only the home link in the
// navigation, since there is no other language to jump to.
void englischeSeite(const QString& basis, const Webseite& seite, const QString& inhalt)
{
    schreibe(basis, seite, QStringLiteral("en"), titel(seite, kEnglisch), heimLink(), inhalt);
}

// A data file of the tree as the player sees it in a text editor.
QString dateiText(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kzgen: cannot read %s\n", qPrintable(pfad));
        std::exit(1);
    }
    // The data files are read in the Windows-1252 code page, so an accented letter in them shows
    // correctly on the UTF-8 page.
    QString text = Cp1252::dekodiere(datei.readAll());
    // CR LF line ends become LF. Without this, the sample would carry stray CR characters, and the
    // lines that eigeneBilderSeite splits off would end in CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Trailing line ends are removed, so the sample box ends at its last line. It also means
    // split('\n') in eigeneBilderSeite yields no empty last element, so the added group lines
    // follow the last item directly.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Shows a file's text in a preformatted box. The text is escaped so that its double quotes and any
// "<" or "&" appear literally and are not read as markup.
QString beispiel(const QString& text)
{
    return QStringLiteral("<pre class=\"datei\">") + text.toHtmlEscaped() + QStringLiteral("</pre>");
}

// ---------------------------------------------------------------------------------------------
// The pages in the five languages

void startseite(const QString& basis)
{
    // The welcome paragraphs in kLang order; they are HTML and are inserted unescaped.
    const char* const willkommen[5] = {
        "<p>Willkommen bei <b>Kazumbo Plus</b>, dem Paare-Spiel für die ganze Familie! Diese Seiten kommen mit "
        "dem Spiel und öffnen sich ohne Internet. Hier steht, wie man spielt, woher die Bilder kommen und wie man "
        "eigene Bildergruppen macht.</p>",
        "<p>Welcome to <b>Kazumbo Plus</b>, the pairs game for the whole family! These pages come with the game "
        "and open without an internet connection. Here you can read how to play, where the pictures come from "
        "and how to make picture groups of your own.</p>",
        "<p>¡Bienvenidos a <b>Kazumbo Plus</b>, el juego de parejas para toda la familia! Estas páginas vienen con "
        "el juego y se abren sin conexión a internet. Aquí se explica cómo se juega, de dónde vienen las imágenes "
        "y cómo hacer grupos de imágenes propios.</p>",
        "<p>Bienvenue dans <b>Kazumbo Plus</b>, le jeu de paires pour toute la famille ! Ces pages sont livrées "
        "avec le jeu et s'ouvrent sans connexion internet. Vous y lirez comment jouer, d'où viennent les images et "
        "comment faire vos propres groupes d'images.</p>",
        "<p>Welkom bij <b>Kazumbo Plus</b>, het paartjesspel voor het hele gezin! Deze pagina's horen bij het spel "
        "en gaan open zonder internetverbinding. Hier lees je hoe je speelt, waar de afbeeldingen vandaan komen en "
        "hoe je zelf afbeeldingsgroepen maakt.</p>"};
    // The note added after the link to a page that exists only in English. The English entry is
    // empty because the note would say nothing there.
    const char* const aufEnglisch[5] = {" (auf Englisch)", "", " (en inglés)", " (en anglais)", " (in het Engels)"};
    std::array<QString, 5> texte;
    // One list per language. Each language's list names the same pages in the order of
    // Webadresse::Links, so only the titles and notes differ.
    for (int s = 0; s < 5; ++s) {
        QString liste = QStringLiteral("<ul>");
        // titel falls back to English for an English-only page, so every language's list has a
        // title for every link. The note from aufEnglisch then tells the reader the page is in
        // English.
        for (const Webseite* seite : Webadresse::Links)
            liste += QStringLiteral("<li><a href=\"%1\">%2</a>%3</li>")
                         .arg(dateiName(*seite), titel(*seite, s).toHtmlEscaped(),
                              seite->mehrsprachig() ? QString() : u(aufEnglisch[s]));
        texte[static_cast<size_t>(s)] = u(willkommen[s]) + liste + QStringLiteral("</ul>");
    }
    // Passing false leaves out the home link, since this page is Webadresse::Macher, the target of
    // {start}.
    mehrsprachigeSeite(basis, Webadresse::Macher, texte, false);
}

// The game page. Its texts link to other pages through {key} placeholders, which schreibe resolves
// through verlinke. A new link here needs its key in kSchluessel.
void spielseite(const QString& basis)
{
    mehrsprachigeSeite(basis, Webadresse::Spiel, fuenf({
        // Deutsch
        "<p><b>Kazumbo Plus</b> ist ein Paare-Spiel für bis zu achtzehn Spieler an einem Computer. "
        "Mit einer passenden Bildergruppe können schon Kinder ab vier Jahren mitspielen. Wie gespielt wird und "
        "wie die Punkte zählen, steht auf der Seite <a href=\"{regeln}\">Spielregeln und Punkte</a>.</p>"
        "<h3>Was man wählen kann</h3><ul>"
        "<li>wer mitspielt: aus sechs <a href=\"{namen}\">Namenlisten</a> mit je 18 Plätzen,</li>"
        "<li>wie viele Karten auf dem Tisch liegen: 10 bis 105, mit oder ohne Joker und Bonuskarten,</li>"
        "<li>die <a href=\"{gruppen}\">Bildergruppe</a>, deren Bilder auf den Karten sind,</li>"
        "<li>die <a href=\"{ruecken}\">Rückseite</a> der Karten,</li>"
        "<li>die <a href=\"{sprachen}\">Sprache</a> und ob der Ton an ist.</li></ul>"
        "<h3>Eigene Bilder und Bildergruppen zum Herunterladen</h3>"
        "<p>Man kann auch mit eigenen Bildern spielen, zum Beispiel mit Fotos der Familie. Eine eigene "
        "Bildergruppe ist ein Ordner mit Bildern im Ordner <code>PRI</code> des Spiels, und die Datei "
        "<code>Private.dat</code> nennt sie dem Spiel: <a href=\"{eigene}\">Eigene Bilder</a> (auf Englisch).</p>"
        "<p>Eine Bildergruppe, die man herunterlädt oder geschenkt bekommt, ist ein Bilderordner mit einer "
        "Beschreibungsdatei (<code>*.kzd</code>). Beide kommen nebeneinander in den Ordner <code>DLO</code>; "
        "dann öffnet die Taste „Bilddatei öffnen“ (ein Ordner) die Datei: "
        "<a href=\"{kzd}\">Die Beschreibungsdatei</a> (auf Englisch). Ein Beispiel liegt dem Spiel bei: "
        "<code>DLO/Beispiel.kzd</code>.</p>",
        // English
        "<p><b>Kazumbo Plus</b> is a pairs game for up to eighteen players at one computer. With a "
        "suitable picture group children can play from the age of four. How to play and how the points are "
        "counted: see <a href=\"{regeln}\">Rules and points</a>.</p>"
        "<h3>What you can choose</h3><ul>"
        "<li>who plays: from six <a href=\"{namen}\">names lists</a> of 18 places each,</li>"
        "<li>how many cards lie on the table: 10 to 105, with or without Jokers and Bonus cards,</li>"
        "<li>the <a href=\"{gruppen}\">picture group</a> whose pictures are on the cards,</li>"
        "<li>the <a href=\"{ruecken}\">back</a> of the cards,</li>"
        "<li>the <a href=\"{sprachen}\">language</a>, and whether the sound is on.</li></ul>"
        "<h3>Your own pictures, and picture groups to download</h3>"
        "<p>You can also play with your own pictures, for example with photos of the family. A group of your "
        "own is a folder of pictures in the game's folder <code>PRI</code>, and the file <code>Private.dat</code> "
        "names it to the game: <a href=\"{eigene}\">A group of your own pictures</a>.</p>"
        "<p>A picture group that you download or get from a friend is a folder of pictures with a description "
        "file (<code>*.kzd</code>). Put both side by side into the folder <code>DLO</code>; the button "
        "“Open image file” (a folder) then opens the file: "
        "<a href=\"{kzd}\">The description file of a picture group</a>. The game comes with a sample: "
        "<code>DLO/Beispiel.kzd</code>.</p>",
        // Español
        "<p><b>Kazumbo Plus</b> es un juego de parejas para hasta dieciocho jugadores en un ordenador. "
        "Con un grupo de imágenes adecuado pueden jugar niños desde los cuatro años. Cómo se juega y cómo se "
        "cuentan los puntos: <a href=\"{regeln}\">Reglas y puntos</a>.</p>"
        "<h3>Qué se puede elegir</h3><ul>"
        "<li>quién juega: de seis <a href=\"{namen}\">listas de nombres</a> con 18 plazas cada una,</li>"
        "<li>cuántos naipes hay en la mesa: de 10 a 105, con o sin comodines (Joker) y naipes de bonificación (Bonus),</li>"
        "<li>el <a href=\"{gruppen}\">grupo de imágenes</a> de los naipes,</li>"
        "<li>el <a href=\"{ruecken}\">reverso</a> de los naipes,</li>"
        "<li>el <a href=\"{sprachen}\">idioma</a> y si el sonido está activado.</li></ul>"
        "<h3>Imágenes propias y grupos de imágenes para descargar</h3>"
        "<p>También se puede jugar con imágenes propias, por ejemplo con fotos de la familia. Un grupo propio es "
        "una carpeta de imágenes en la carpeta <code>PRI</code> del juego, y el archivo <code>Private.dat</code> "
        "se lo da a conocer al juego: <a href=\"{eigene}\">Imágenes propias</a> (en inglés).</p>"
        "<p>Un grupo de imágenes que se descarga o que se recibe de alguien es una carpeta de imágenes con un "
        "archivo de descripción (<code>*.kzd</code>). Ambos se copian uno al lado del otro en la carpeta "
        "<code>DLO</code>; luego el botón «Abrir archivo de imagen» (una carpeta) abre el archivo: "
        "<a href=\"{kzd}\">El archivo de descripción</a> (en inglés). El juego trae un ejemplo: "
        "<code>DLO/Beispiel.kzd</code>.</p>",
        // Français
        "<p><b>Kazumbo Plus</b> est un jeu de paires pour dix-huit joueurs au plus sur un ordinateur. "
        "Avec un groupe d'images adapté, les enfants peuvent jouer dès quatre ans. Comment jouer et comment les "
        "points sont comptés : <a href=\"{regeln}\">Règles et points</a>.</p>"
        "<h3>Ce que l'on peut choisir</h3><ul>"
        "<li>qui joue : parmi six <a href=\"{namen}\">listes de noms</a> de 18 places chacune,</li>"
        "<li>combien de cartes sont sur la table : de 10 à 105, avec ou sans jokers et cartes bonus,</li>"
        "<li>le <a href=\"{gruppen}\">groupe d'images</a> des cartes,</li>"
        "<li>le <a href=\"{ruecken}\">dos</a> des cartes,</li>"
        "<li>la <a href=\"{sprachen}\">langue</a>, et si le son est activé.</li></ul>"
        "<h3>Vos propres images, et des groupes d'images à télécharger</h3>"
        "<p>On peut aussi jouer avec ses propres images, par exemple avec des photos de famille. Un groupe à "
        "soi est un dossier d'images dans le dossier <code>PRI</code> du jeu, et le fichier "
        "<code>Private.dat</code> le fait connaître au jeu : <a href=\"{eigene}\">Vos propres images</a> "
        "(en anglais).</p>"
        "<p>Un groupe d'images téléchargé ou reçu d'un ami est un dossier d'images accompagné d'un fichier de "
        "description (<code>*.kzd</code>). Mettez-les côte à côte dans le dossier <code>DLO</code> ; le bouton "
        "« Ouvrir le fichier image » (un dossier) ouvre alors le fichier : "
        "<a href=\"{kzd}\">Le fichier de description</a> (en anglais). Le jeu fournit un exemple : "
        "<code>DLO/Beispiel.kzd</code>.</p>",
        // Nederlands
        "<p><b>Kazumbo Plus</b> is een paartjesspel voor maximaal achttien spelers aan één computer. Met een "
        "geschikte afbeeldingsgroep kunnen kinderen vanaf vier jaar meespelen. Hoe je speelt en hoe de punten "
        "tellen: <a href=\"{regeln}\">Spelregels en punten</a>.</p>"
        "<h3>Wat je kunt kiezen</h3><ul>"
        "<li>wie meespeelt: uit zes <a href=\"{namen}\">namenlijsten</a> met elk 18 plaatsen,</li>"
        "<li>hoeveel kaarten er op tafel liggen: 10 tot 105, met of zonder jokers en bonuskaarten,</li>"
        "<li>de <a href=\"{gruppen}\">afbeeldingsgroep</a> van de kaarten,</li>"
        "<li>de <a href=\"{ruecken}\">achterkant</a> van de kaarten,</li>"
        "<li>de <a href=\"{sprachen}\">taal</a>, en of het geluid aan staat.</li></ul>"
        "<h3>Eigen afbeeldingen, en afbeeldingsgroepen om te downloaden</h3>"
        "<p>Je kunt ook met eigen afbeeldingen spelen, bijvoorbeeld met foto's van de familie. Een eigen groep "
        "is een map met afbeeldingen in de map <code>PRI</code> van het spel, en het bestand "
        "<code>Private.dat</code> maakt hem bekend bij het spel: <a href=\"{eigene}\">Eigen afbeeldingen</a> "
        "(in het Engels).</p>"
        "<p>Een afbeeldingsgroep die je downloadt of van iemand krijgt, is een map met afbeeldingen met een "
        "beschrijvingsbestand (<code>*.kzd</code>). Zet ze naast elkaar in de map <code>DLO</code>; de knop "
        "„Open afbeelding” (een map) opent dan het bestand: <a href=\"{kzd}\">Het beschrijvingsbestand</a> "
        "(in het Engels). Bij het spel zit een voorbeeld: <code>DLO/Beispiel.kzd</code>.</p>"}));
}

// The rules page, in five languages. The point values stated in its text and in its table are
// plain text here; nothing in this function ties them to the scoring code of the game.
void regelseite(const QString& basis)
{
    mehrsprachigeSeite(basis, Webadresse::Spielregeln, fuenf({
        // Deutsch
        "<h3>Der Tisch</h3><p>Alle Karten liegen verdeckt auf dem Tisch. Zu jedem Bild gibt es zwei Karten, ein "
        "Paar. Je nach Kartenzahl liegen auch Joker und Bonuskarten dabei. Das Namensschild zeigt, wer an der "
        "Reihe ist; bei jedem neuen Spiel wird die Reihenfolge der Spieler gemischt.</p>"
        "<h3>Ein Zug</h3><p>Klicke eine Karte an: Sie wird umgedreht. Dann klicke eine zweite Karte an.</p><ul>"
        "<li>Zwei gleiche Bilder sind ein Paar: <b>5 Punkte</b>. Das Paar kommt vom Tisch, und du bist noch "
        "einmal dran.</li>"
        "<li>Zwei verschiedene Bilder: <b>0 Punkte</b>. Die Karten werden wieder umgedreht, und der Nächste ist "
        "dran.</li>"
        "<li>Ein Joker kostet <b>10 Punkte</b>, und der Nächste ist dran. Unter 0 Punkte fällt aber niemand.</li>"
        "<li>Eine Bonuskarte bringt <b>10 Punkte</b>, und du bist noch einmal dran.</li></ul>"
        "<p>Ein Joker oder eine Bonuskarte zählt sofort, auch als erste Karte eines Zuges. Als zweite Karte "
        "dreht er oder sie die erste Karte wieder um. Danach kommen Joker und Bonuskarten vom Tisch.</p>"
        "<p>Nach jedem Zug sagt eine Nachricht, was geschehen ist. Klicke dann auf den Tisch oder auf die "
        "Nachricht, und es geht weiter.</p>"
        "<h3>Das Ende</h3><p>Liegt keine Karte mehr auf dem Tisch, sind alle Bilder noch einmal zu sehen, und die "
        "Punkteliste zeigt, wer wie viele Punkte hat. Wer die meisten hat, gewinnt. Aus der Punkteliste kann "
        "gleich ein neues Spiel beginnen.</p>"
        "<h3>Die Punkte</h3><table><tr><td>ein Paar</td><td>+5</td></tr><tr><td>zwei verschiedene Karten</td>"
        "<td>0</td></tr><tr><td>ein Joker</td><td>−10 (nie unter 0)</td></tr><tr><td>eine Bonuskarte</td>"
        "<td>+10</td></tr></table>",
        // English
        "<h3>The table</h3><p>All cards lie face down on the table. There are two cards of each picture, a pair. "
        "Depending on the number of cards, Jokers and Bonus cards lie among them. The name plate shows whose "
        "turn it is; at every new game the order of the players is shuffled.</p>"
        "<h3>A turn</h3><p>Click a card: it is turned over. Then click a second card.</p><ul>"
        "<li>Two equal pictures are a pair: <b>5 points</b>. The pair leaves the table, and you play again.</li>"
        "<li>Two different pictures: <b>0 points</b>. The cards are turned back, and the next player goes on.</li>"
        "<li>A Joker costs <b>10 points</b>, and the next player goes on. Nobody drops below 0 points, though.</li>"
        "<li>A Bonus card gives <b>10 points</b>, and you play again.</li></ul>"
        "<p>A Joker or a Bonus card counts at once, also as the first card of a turn. As the second card, it "
        "turns the first card back. Jokers and Bonus cards then leave the table.</p>"
        "<p>After each turn a message says what happened. Click the table or the message to go on.</p>"
        "<h3>The end</h3><p>When no card is left on the table, all pictures are shown once more, and the score "
        "list shows everyone's points. Whoever has the most wins. A new game can start right from the score "
        "list.</p>"
        "<h3>The points</h3><table><tr><td>a pair</td><td>+5</td></tr><tr><td>two different cards</td>"
        "<td>0</td></tr><tr><td>a Joker</td><td>−10 (never below 0)</td></tr><tr><td>a Bonus card</td>"
        "<td>+10</td></tr></table>",
        // Español
        "<h3>La mesa</h3><p>Todos los naipes están boca abajo sobre la mesa. De cada imagen hay dos naipes, una "
        "pareja. Según el número de naipes, también hay comodines (Joker) y naipes de bonificación (Bonus). La "
        "placa con el nombre muestra a quién le toca; en cada partida nueva se mezcla el orden de los "
        "jugadores.</p>"
        "<h3>Una jugada</h3><p>Haz clic en un naipe: se da la vuelta. Luego haz clic en un segundo naipe.</p><ul>"
        "<li>Dos imágenes iguales son una pareja: <b>5 puntos</b>. La pareja sale de la mesa y vuelves a "
        "jugar.</li>"
        "<li>Dos imágenes distintas: <b>0 puntos</b>. Los naipes se vuelven boca abajo y sigue el siguiente "
        "jugador.</li>"
        "<li>Un comodín cuesta <b>10 puntos</b> y sigue el siguiente jugador. Pero nadie baja de 0 puntos.</li>"
        "<li>Un naipe de bonificación da <b>10 puntos</b> y vuelves a jugar.</li></ul>"
        "<p>Un comodín o un naipe de bonificación cuenta enseguida, también como primer naipe de una jugada. "
        "Como segundo naipe, hace que el primero vuelva a quedar boca abajo. Después, comodines y naipes de bonificación "
        "salen de la mesa.</p>"
        "<p>Después de cada jugada, un mensaje dice lo que ha pasado. Haz clic en la mesa o en el mensaje para "
        "seguir.</p>"
        "<h3>El final</h3><p>Cuando ya no queda ningún naipe en la mesa, se ven otra vez todas las imágenes y la "
        "lista de puntos muestra los puntos de cada uno. Gana quien tiene más. Desde la lista de puntos puede "
        "empezar enseguida una partida nueva.</p>"
        "<h3>Los puntos</h3><table><tr><td>una pareja</td><td>+5</td></tr><tr><td>dos naipes distintos</td>"
        "<td>0</td></tr><tr><td>un comodín</td><td>−10 (nunca menos de 0)</td></tr><tr><td>un naipe de "
        "bonificación</td><td>+10</td></tr></table>",
        // Français
        "<h3>La table</h3><p>Toutes les cartes sont posées face cachée sur la table. Chaque image est sur deux "
        "cartes, une paire. Selon le nombre de cartes, des jokers et des cartes bonus sont aussi de la partie. "
        "La plaque du nom montre à qui c'est le tour ; à chaque nouvelle partie, l'ordre des joueurs est "
        "mélangé.</p>"
        "<h3>Un tour</h3><p>Cliquez sur une carte : elle se retourne. Puis cliquez sur une deuxième carte.</p><ul>"
        "<li>Deux images pareilles font une paire : <b>5 points</b>. La paire quitte la table et vous rejouez.</li>"
        "<li>Deux images différentes : <b>0 point</b>. Les cartes sont retournées et c'est au joueur suivant.</li>"
        "<li>Un joker coûte <b>10 points</b> et c'est au joueur suivant. Mais personne ne descend sous 0 "
        "point.</li>"
        "<li>Une carte bonus rapporte <b>10 points</b> et vous rejouez.</li></ul>"
        "<p>Un joker ou une carte bonus compte tout de suite, même comme première carte d'un tour. En "
        "deuxième carte, il fait retourner la première face cachée. Ensuite, jokers et cartes bonus quittent la table.</p>"
        "<p>Après chaque tour, un message dit ce qui s'est passé. Cliquez sur la table ou sur le message pour "
        "continuer.</p>"
        "<h3>La fin</h3><p>Quand il ne reste plus de carte sur la table, toutes les images sont montrées encore "
        "une fois et la liste des points montre les points de chacun. Celui qui en a le plus gagne. Une nouvelle "
        "partie peut commencer tout de suite depuis la liste des points.</p>"
        "<h3>Les points</h3><table><tr><td>une paire</td><td>+5</td></tr><tr><td>deux cartes différentes</td>"
        "<td>0</td></tr><tr><td>un joker</td><td>−10 (jamais sous 0)</td></tr><tr><td>une carte bonus</td>"
        "<td>+10</td></tr></table>",
        // Nederlands
        "<h3>De tafel</h3><p>Alle kaarten liggen omgekeerd op tafel. Van elke afbeelding zijn er twee kaarten, "
        "een paar. Afhankelijk van het aantal kaarten liggen er ook jokers en bonuskaarten tussen. Het "
        "naambordje toont wie aan de beurt is; bij elk nieuw spel wordt de volgorde van de spelers "
        "geschud.</p>"
        "<h3>Een beurt</h3><p>Klik op een kaart: die wordt omgedraaid. Klik dan op een tweede kaart.</p><ul>"
        "<li>Twee dezelfde afbeeldingen zijn een paar: <b>5 punten</b>. Het paar gaat van tafel en je bent "
        "nog een keer aan de beurt.</li>"
        "<li>Twee verschillende afbeeldingen: <b>0 punten</b>. De kaarten worden weer omgedraaid en de volgende "
        "speler is aan de beurt.</li>"
        "<li>Een joker kost <b>10 punten</b> en de volgende speler is aan de beurt. Maar niemand zakt onder "
        "0 punten.</li>"
        "<li>Een bonuskaart levert <b>10 punten</b> op en je bent nog een keer aan de beurt.</li></ul>"
        "<p>Een joker of een bonuskaart telt meteen, ook als eerste kaart van een beurt. Als tweede kaart draait "
        "hij de eerste weer om. Daarna gaan jokers en bonuskaarten van tafel.</p>"
        "<p>Na elke beurt zegt een bericht wat er gebeurd is. Klik dan op de tafel of op het bericht om verder "
        "te gaan.</p>"
        "<h3>Het einde</h3><p>Als er geen kaart meer op tafel ligt, zijn alle afbeeldingen nog een keer te zien "
        "en toont de puntenlijst hoeveel punten iedereen heeft. Wie de meeste heeft, wint. Vanuit de puntenlijst "
        "kan meteen een nieuw spel beginnen.</p>"
        "<h3>De punten</h3><table><tr><td>een paar</td><td>+5</td></tr><tr><td>twee verschillende kaarten</td>"
        "<td>0</td></tr><tr><td>een joker</td><td>−10 (nooit onder 0)</td></tr><tr><td>een bonuskaart</td>"
        "<td>+10</td></tr></table>"}));
}

// The languages page, in five languages. It names the Sprache_xx.dat files for all five codes of
// kLang.
void sprachseite(const QString& basis)
{
    mehrsprachigeSeite(basis, Webadresse::Sprachen, fuenf({
        // Deutsch
        "<p>Kazumbo Plus spricht fünf Sprachen: Deutsch, Englisch, Spanisch, Französisch und "
        "Niederländisch.</p>"
        "<p>So wechselt man die Sprache: Auf dem Startbild die Taste „Sprache / Language“ anklicken, oder am "
        "Spieltisch die Taste „Einstellungen“. Im Fenster Einstellungen eine der fünf Flaggen anklicken. Das "
        "Fenster spricht sofort die neue Sprache, der Spieltisch, sobald das Fenster zu ist. Der erhobene Daumen "
        "schließt das Fenster und merkt sich die Sprache für den nächsten Start.</p>"
        "<p>Mit der Sprache wechseln auch die Namen und Beschreibungen der Bildergruppen. Sie stehen in den "
        "Dateien <code>Sprache_de.dat</code>, <code>Sprache_en.dat</code>, <code>Sprache_es.dat</code>, "
        "<code>Sprache_fr.dat</code> und <code>Sprache_nl.dat</code> im Ordner <code>KZData</code>.</p>"
        "<p>Einige Texte bleiben in jeder Sprache deutsch, zum Beispiel die Einträge im Fenster Webseiten. Die "
        "Seiten, die dort ein „X“ tragen, gibt es in allen fünf Sprachen; die anderen sind auf Englisch.</p>",
        // English
        "<p>Kazumbo Plus speaks five languages: German, English, Spanish, French and Dutch.</p>"
        "<p>To change the language, click the button “Language / Sprache / Idioma” on the start picture, or "
        "the button “Settings” on the game table. In the settings window click one of the five flags. The "
        "window speaks the new language at once, the game table as soon as the window is closed. The raised "
        "thumb closes the window and keeps the language for the next start.</p>"
        "<p>The names and descriptions of the picture groups change with the language. They are in the files "
        "<code>Sprache_de.dat</code>, <code>Sprache_en.dat</code>, <code>Sprache_es.dat</code>, "
        "<code>Sprache_fr.dat</code> and <code>Sprache_nl.dat</code> in the folder <code>KZData</code>.</p>"
        "<p>A few texts stay German in every language, for example the entries of the web-links window. The "
        "pages marked there with an “X” are written in all five languages; the others are in English.</p>",
        // Español
        "<p>Kazumbo Plus habla cinco idiomas: alemán, inglés, español, francés y neerlandés.</p>"
        "<p>Para cambiar el idioma, haz clic en el botón «Idioma / Language / Sprache» de la imagen de inicio, o "
        "en el botón «Opciones» de la mesa de juego. En la ventana de opciones haz clic en una de las cinco "
        "banderas. La ventana habla enseguida el nuevo idioma, la mesa de juego en cuanto se cierra la ventana. "
        "El pulgar levantado cierra la ventana y guarda el idioma para la próxima vez.</p>"
        "<p>Los nombres y las descripciones de los grupos de imágenes cambian con el idioma. Están en los "
        "archivos <code>Sprache_de.dat</code>, <code>Sprache_en.dat</code>, <code>Sprache_es.dat</code>, "
        "<code>Sprache_fr.dat</code> y <code>Sprache_nl.dat</code> de la carpeta <code>KZData</code>.</p>"
        "<p>Algunos textos quedan en alemán en todos los idiomas, por ejemplo las entradas de la ventana de "
        "sitios web. Las páginas que llevan allí una «X» están escritas en los cinco idiomas; las demás están en "
        "inglés.</p>",
        // Français
        "<p>Kazumbo Plus parle cinq langues : allemand, anglais, espagnol, français et néerlandais.</p>"
        "<p>Pour changer de langue, cliquez sur le bouton « Langue / Sprache / Idioma / Language » de l'image de "
        "départ, ou sur le bouton « Paramètres » de la table de jeu. Dans la fenêtre des paramètres, cliquez sur "
        "l'un des cinq drapeaux. La fenêtre parle aussitôt la nouvelle langue, la table de jeu dès que la "
        "fenêtre est fermée. Le pouce levé ferme la fenêtre et garde la langue pour le prochain démarrage.</p>"
        "<p>Les noms et les descriptions des groupes d'images changent avec la langue. Ils se trouvent dans les "
        "fichiers <code>Sprache_de.dat</code>, <code>Sprache_en.dat</code>, <code>Sprache_es.dat</code>, "
        "<code>Sprache_fr.dat</code> et <code>Sprache_nl.dat</code> du dossier <code>KZData</code>.</p>"
        "<p>Quelques textes restent en allemand dans toutes les langues, par exemple les entrées de la fenêtre "
        "des sites Web. Les pages marquées d'un « X » y sont écrites dans les cinq langues ; les autres sont en "
        "anglais.</p>",
        // Nederlands
        "<p>Kazumbo Plus spreekt vijf talen: Duits, Engels, Spaans, Frans en Nederlands.</p>"
        "<p>Zo verander je de taal: klik op het startbeeld op de knop „Taal / Sprache / Language / Idioma”, of "
        "aan de speeltafel op de knop „Taal en instellingen”. Klik in het venster met de instellingen op een van "
        "de vijf vlaggen. Het venster spreekt meteen de nieuwe taal, de speeltafel zodra het venster dicht is. "
        "De opgestoken duim sluit het venster en onthoudt de taal voor de volgende start.</p>"
        "<p>Met de taal veranderen ook de namen en beschrijvingen van de afbeeldingsgroepen. Ze staan in de "
        "bestanden <code>Sprache_de.dat</code>, <code>Sprache_en.dat</code>, <code>Sprache_es.dat</code>, "
        "<code>Sprache_fr.dat</code> en <code>Sprache_nl.dat</code> in de map <code>KZData</code>.</p>"
        "<p>Enkele teksten blijven in elke taal Duits, bijvoorbeeld de items in het venster met de websites. "
        "De pagina's die daar een „X” hebben, zijn in alle vijf talen geschreven; de andere zijn in het "
        "Engels.</p>"}));
}

// ---------------------------------------------------------------------------------------------
// The pages in English

void gruppenseite(const QString& basis)
{
    // The table header; one row per group follows.
    QString tabelle = QStringLiteral("<table><tr><th>Group</th><th>What it shows</th><th>Folder</th></tr>");
    // One row for each entry of StandardGruppen(), in that order, with its English title and
    // description (index kEnglisch) and its folder under KZKarten. All three come from data rather
    // than from this source, so each is escaped before it goes into the HTML.
    for (const Gruppe& g : StandardGruppen())
        tabelle += QStringLiteral("<tr><td>%1</td><td>%2</td><td><code>KZKarten/%3</code></td></tr>")
                       .arg(g.titel[kEnglisch].toHtmlEscaped(), g.inhalt[kEnglisch].toHtmlEscaped(),
                            g.ordner.toHtmlEscaped());
    // The table is closed before it is spliced between the two halves of the page text below.
    tabelle += QStringLiteral("</table>");
    // The body is three pieces joined with +: the text before the table, the table, and the text
    // after it. The {sprachen}, {ruecken}, {eigene} and {kzd} links inside it are resolved later,
    // in schreibe.
    englischeSeite(basis, Webadresse::Bildergruppen, QStringLiteral(
        "<p>The pictures on the cards come from a picture group. A group has its card pictures (in a game each "
        "picture is on two cards), one Bonus picture and one or more Joker pictures. At every game one of the "
        "group's Joker pictures is drawn, and every Joker of that game shows it.</p>"
        "<h2>The groups that come with the game</h2>"
        "<p>On the game table, press the button “Subject”. The window shows each group as a small picture: move "
        "the mouse over one to read what it shows, click it to see its title, its Bonus picture, its Jokers and "
        "some of its cards; the arrows step through all its pictures. The raised thumb (OK) plays with the group.</p>") + tabelle + QStringLiteral(
        "<p>The titles and descriptions are shown in the language of the game (see <a href=\"{sprachen}\">"
        "Languages</a>). The table of these groups is <code>KZData/KZ_KDaten.dat</code>.</p>"
        "<h2>The look of a group</h2>"
        "<p>Each group belongs to one of four format classes. In class 0 every card has a thin border, and the "
        "cards show the backs of the plain set; in classes 1, 2 and 3 the cards have no border and show the "
        "backs of set 1, 2 or 3 (see <a href=\"{ruecken}\">The card backs</a>).</p>"
        "<h2>Enough pictures</h2>"
        "<p>The largest deck has 52 pairs. A group with fewer pictures than the deck has pairs can be played all "
        "the same: the game says so, and some pictures are then on more than two cards.</p>"
        "<h2>More groups</h2><ul>"
        "<li>Your own pictures: <a href=\"{eigene}\">A group of your own pictures</a>.</li>"
        "<li>A group from a friend or a download: <a href=\"{kzd}\">The description file of a picture "
        "group</a>.</li></ul>"));
}

// The sample description file and the private group table with a second group added, for the
// pages that explain their formats.
void eigeneBilderSeite(const QString& basis, const QString& privatDat)
{
    // Item 3 of Private.dat is the number of groups: a second group raises it and adds four lines.
    QStringList zeilen = privatDat.split(QLatin1Char('\n'));
    // Index 2 is the third line, the number of groups. It is set to "2" for the example. The
    // shipped Private.dat must therefore have at least three lines. The page states that it lists
    // one sample group.
    zeilen[2] = QStringLiteral("2");
    // The four lines of the added group, in the order the page describes: a label, the folder name
    // in PRI, the number of Joker pictures (1) and the number of card pictures (60). These are the
    // values the text below quotes.
    zeilen << QStringLiteral("\"Gruppe 2\"") << QStringLiteral("\"Familie\"") << QStringLiteral("1")
           << QStringLiteral("60");
    // Joined with LF only. dateiText has already turned CR LF into LF, so the two samples look
    // alike.
    const QString zwei = zeilen.join(QLatin1Char('\n'));

    // The page shows the shipped file unchanged first, then the two-group version built above.
    // Both go through beispiel, so the quotes are shown literally.
    englischeSeite(basis, Webadresse::EigeneBilder, QStringLiteral(
        "<p>You can play with pictures of your own: photos of the family, the children's drawings, whatever you "
        "like. On the game table the button “Private pictures” (a folder with a house) opens the window of your "
        "own groups; you choose a group there as in the window of the standard groups. When no group of your "
        "own is listed, the button says so.</p>"
        "<p>The game folder is the folder that holds <code>KZData</code>, <code>KZKarten</code>, <code>PRI</code> "
        "and <code>DLO</code>.</p>"
        "<h2>1. The pictures</h2>"
        "<p>Make a folder for the group inside the folder <code>PRI</code>, for example <code>PRI/Familie</code>, "
        "and put the pictures into it as JPEG files with these names:</p>"
        "<table><tr><td><code>K0000.jpg</code></td><td>the Bonus picture</td></tr>"
        "<tr><td><code>K0001.jpg</code>, <code>K0002.jpg</code>, …</td><td>the card pictures, numbered from 1 "
        "without gaps, always four digits</td></tr>"
        "<tr><td><code>J01.jpg</code>, <code>J02.jpg</code>, …</td><td>the Joker pictures, numbered from 1, "
        "always two digits</td></tr></table>"
        "<ul><li>A card shows its picture stretched to 105 × 129 pixels, so upright pictures of about that "
        "shape look best.</li>"
        "<li>Capital or small letters in the names do not matter.</li>"
        "<li><code>K0001.jpg</code> is the group's small picture in the window of your groups.</li>"
        "<li>A group can have up to 9999 card pictures and 99 Joker pictures. The largest deck has 52 pairs: "
        "with fewer pictures than the deck has pairs, some pictures are on more than two cards.</li>"
        "<li>Always give the group <code>J01.jpg</code>: every deck with Jokers shows one of the group's Joker "
        "pictures.</li></ul>"
        "<h2>2. The file Private.dat</h2>"
        "<p>The file <code>Private.dat</code> lies directly in the game folder. It tells the game which groups "
        "of your own there are. It is a plain text file with one item on each line: texts in double quotes, "
        "numbers without. In this order it holds:</p><ol>"
        "<li>a first line, a text; the game skips it,</li>"
        "<li>a label, a text; the game skips it as well,</li>"
        "<li>the number of your groups,</li>"
        "<li>then four lines for each group: a label (a text, skipped), the name of the group's folder in "
        "<code>PRI</code> (a text), the number of its Joker pictures, the number of its card pictures.</li></ol>"
        "<p>The file that comes with the game lists one sample group:</p>") + beispiel(privatDat) + QStringLiteral(
        "<p>With a second group, the folder <code>PRI/Familie</code> with 60 card pictures and one Joker "
        "picture, the number of groups becomes 2 and four lines are added:</p>") + beispiel(zwei) + QStringLiteral(
        "<ul><li>Write the file with a plain text editor. Letters such as ä, é or ñ are stored in the "
        "Windows-1252 code page (“ANSI” in Windows editors); the lines may end in CR LF or LF.</li>"
        "<li>A text cannot hold a double quote.</li>"
        "<li>The folder name is one plain name inside <code>PRI</code>: no <code>/</code>, <code>\\</code> or "
        "<code>:</code>.</li>"
        "<li>The numbers are whole numbers: up to 99 Joker pictures and up to 9999 card pictures.</li>"
        "<li>The window of your own groups shows up to 45 groups.</li>"
        "<li>Your own groups are played with the plain card backs and a thin border around each card.</li></ul>"
        "<p>To play with a group that someone gives you with a description file, see "
        "<a href=\"{kzd}\">The description file of a picture group</a>.</p>"));
}

// The English page on the description file. beispielKzd is the shipped DLO/Beispiel.kzd as
// dateiText returns it. The page shows that file itself, so the sample always matches what the
// tree ships.
void beschreibungsSeite(const QString& basis, const QString& beispielKzd)
{
    // The sample group's folder name is inserted into the text as "DLO/" + name. It is escaped
    // because it comes from data.
    const QString ordner = BeispielGruppe().ordner.toHtmlEscaped();
    // The page text is joined around the folder name and the escaped sample. {eigene} and
    // {ruecken} are resolved later, in schreibe.
    englischeSeite(basis, Webadresse::Beschreibungsdatei, QStringLiteral(
        "<p>A picture group that you download or get from a friend comes as a folder of pictures with a small "
        "text file beside it, the description file. Its name ends in <code>.kzd</code>. The game only reads "
        "it; it never changes it.</p>"
        "<h2>Opening a group</h2><ol>"
        "<li>Copy the description file and its picture folder side by side, best into the folder "
        "<code>DLO</code> of the game: the window opens there.</li>"
        "<li>On the game table, press the button “Open image file” (a folder).</li>"
        "<li>Double-click folders in the list on the left to open them; the list in the middle shows the "
        "<code>.kzd</code> files of the open folder. Click the file, then the raised thumb (OK).</li></ol>"
        "<p>The group is then the only picture group until you choose another one with the button "
        "“Subject”. When the file cannot be read (it is missing, too short, or a number is not a number), the "
        "game says so and plays with the standard groups.</p>"
        "<h2>The pictures</h2>"
        "<p>The picture folder holds <code>K0000.jpg</code> (the Bonus picture), <code>K0001.jpg</code>, "
        "<code>K0002.jpg</code>, … (the card pictures) and <code>J01.jpg</code>, <code>J02.jpg</code>, … (the "
        "Joker pictures), just like a group of your own: see <a href=\"{eigene}\">A group of your own "
        "pictures</a>.</p>"
        "<h2>The format</h2>"
        "<p>A plain text file with exactly five items, one on each line: texts in double quotes, numbers "
        "without; the Windows-1252 code page; the lines may end in CR LF or LF.</p><ol>"
        "<li>a first line, a text; the game skips it,</li>"
        "<li>the name of the picture folder, a text: a folder beside the description file, one plain name "
        "without <code>/</code>, <code>\\</code> or <code>:</code> (it may end in one <code>\\</code>),</li>"
        "<li>the number of Joker pictures, 0 to 99,</li>"
        "<li>the number of card pictures, 0 to 9999,</li>"
        "<li>the format class, 0 to 3: with 0 every card has a thin border and the cards show the plain backs, "
        "with 1, 2 or 3 the cards have no border and show the backs of set 1, 2 or 3 (see "
        "<a href=\"{ruecken}\">The card backs</a>). Another number leaves the backs and the borders "
        "as they were.</li></ol>"
        "<h2>The sample</h2>"
        "<p>The game comes with the description file <code>DLO/Beispiel.kzd</code> and its picture folder "
        "<code>DLO/") + ordner + QStringLiteral("</code>. The file reads:</p>") + beispiel(beispielKzd));
}

// The English page on the card backs. It is fixed text with links to the picture groups page.
void rueckenseite(const QString& basis)
{
    englischeSeite(basis, Webadresse::Kartenruecken, QStringLiteral(
        "<p>While the cards lie face down, they show their back. On the game table, the button “Backside of "
        "cards” (a card back) opens the window in which you choose it.</p>"
        "<h2>Choosing a back</h2><ul>"
        "<li>The window shows the back in use beside the back you are looking at, with its number.</li>"
        "<li>The arrows step through the backs by 1, 5 or 10.</li>"
        "<li>Below the number stands the number of backs; click it to jump to the last back.</li>"
        "<li>The raised thumb (OK) takes the back and keeps it for the next start. The exit button keeps the "
        "old back.</li>"
        "<li>When the window closes, a new game begins.</li></ul>"
        "<h2>Four sets</h2>"
        "<p>There are four sets of backs, one for each format class of the picture groups: the plain set for "
        "class 0 (with it every card has a thin border) and sets 1, 2 and 3 for the other classes (see "
        "<a href=\"{gruppen}\">The picture groups</a>). The number you choose takes the back of that number "
        "from the set of the group in play, so the same number can look different with another group. Your own "
        "groups always use the plain set.</p>"
        "<p>The backs are the pictures <code>R0001.jpg</code>, <code>R0002.jpg</code>, … in the folders "
        "<code>KZData/XRn</code> (plain), <code>KZData/XRr</code>, <code>KZData/XRr2</code> and "
        "<code>KZData/XRr3</code>; the file <code>KZData/KZ_Max.ini</code> says how many there are.</p>"));
}

// The English page on where the pictures, fonts and sounds come from. Its font paragraph depends
// on whether emojiVorhanden() is true when the generator runs.
void bilderseite(const QString& basis)
{
    // The choice is made when the page is generated, so the page describes the pictures this run
    // has drawn: either glyphs of the colour font, or letters in their place.
    const QString emoji = emojiVorhanden()
        ? QStringLiteral(
              "<p>Most card pictures, the Joker and Bonus figures and some button pictures are drawn from the "
              "colour font <b>Noto Color Emoji</b>: each such picture is one character of the font, drawn "
              "large.</p>")
        : QStringLiteral(
              "<p>The game is made to draw most card pictures, the Joker and Bonus figures and some button "
              "pictures from the colour font <b>Noto Color Emoji</b>. This copy was made on a computer without "
              "that font, so those pictures show letters instead.</p>");
    // The chosen paragraph is spliced in after the heading "Pictures from a font". The rest of the
    // page is the same in both cases.
    englischeSeite(basis, Webadresse::Kartenbilder, QStringLiteral(
        "<p>Every picture of Kazumbo Plus – the cards, the card backs, the buttons and the headings – is made "
        "by the game's own picture generator when the game is built. No picture is copied from "
        "elsewhere.</p>"
        "<h2>Pictures from a font</h2>") + emoji + QStringLiteral(
        "<p>Noto Color Emoji is made by Google and licensed under the <b>SIL Open Font License, Version "
        "1.1</b>. The licence lets everyone use, share and build on the font; what is made with the font, such "
        "as these pictures, is not bound by it.</p>"
        "<h2>Pictures drawn by the game</h2>"
        "<p>Everything else – the numbers, letters and shapes on the cards, the card backs, the buttons and "
        "the headings – is the project's own drawing. Letters and numbers are written in the game's own fonts, "
        "<b>Kazumbo Sans</b> and <b>Kazumbo Serif</b>, as are the texts of the game's windows. They are made from the "
        "Liberation fonts (Liberation Sans and Liberation Serif) under a name of their own and are licensed under "
        "the SIL Open Font License, Version 1.1, as well; the licence comes with the game beside them.</p>"
        "<h2>Sounds</h2>"
        "<p>The sounds are made by the generator, too: none of them is a recording.</p>"
        "<h2>The game</h2>"
        "<p>Kazumbo Plus is freeware: you may pass it on to others free of charge and unchanged. The “i” "
        "button of the web-links window shows its version and terms.</p>"
        "<p>Pictures of your own stay yours: see <a href=\"{eigene}\">A group of your own pictures</a>.</p>"));
}

// The English page on the six names lists and the names window. It links only to the rules page.
void namenseite(const QString& basis)
{
    englischeSeite(basis, Webadresse::Namenlisten, QStringLiteral(
        "<p>Up to 18 players can play. Who plays is chosen in the names list: on the game table press the "
        "button “Players, Names” (a child's face).</p>"
        "<h2>The names window</h2><ul>"
        "<li>The window shows 18 places in three columns. A lit place plays, a dull one does not: click a name "
        "to switch it.</li>"
        "<li>To write a name, type it into the box below the places (up to 17 letters), then click the pen "
        "beside a place. The eraser empties the box.</li>"
        "<li>The button ABC sorts the list by name; the other sort button puts the players first, each part "
        "sorted by name.</li>"
        "<li>The traffic light shows the state of the list: blue, as opened or saved; yellow, another list has "
        "just been loaded; red, changed.</li>"
        "<li>The yellow arrow saves the list. The raised thumb saves it and closes the window; the marked names "
        "are the players of the next game.</li></ul>"
        "<h2>Six lists</h2>"
        "<p>Six lists can be kept, for example one for the family and one for a children's party. The six "
        "pictures at the bottom left choose the list; the red one is the list in use, and the game keeps it for "
        "the next start. The lists are the files <code>skz_names1.dat</code> to <code>skz_names6.dat</code> in "
        "the folder <code>KZData</code>.</p>"
        "<h2>At the table</h2>"
        "<p>At every new game the order of the players is shuffled. When fewer than two names are marked, the "
        "game says so and plays all the same, with the one marked player or with a player without a name. The "
        "button “Score list” (a cup) shows the points of the game (see <a href=\"{regeln}\">Rules and "
        "points</a>).</p>"));
}

}

// Writes every web page into the tree below basis. The two pages that quote data files read
// Private.dat and DLO/Beispiel.kzd from that same tree. Those files must already exist when this
// runs, or dateiText ends the program.
void schreibeWebseiten(const QString& basis)
{
    // mkpath also creates missing parent folders. It returns at once if the folder already exists,
    // so repeated runs are fine.
    QDir().mkpath(basis + QStringLiteral("/KZData/Web"));
    // The pages do not depend on each other at write time, because links are only file names. The
    // order of these calls only decides which file is written first.
    startseite(basis);
    spielseite(basis);
    regelseite(basis);
    sprachseite(basis);
    gruppenseite(basis);
    // The private group table is read as the user would see it in an editor. It is then shown both
    // as shipped and with a second group added.
    eigeneBilderSeite(basis, dateiText(basis + QStringLiteral("/Private.dat")));
    // The sample description file is read here and quoted as it is on the description file page.
    beschreibungsSeite(basis, dateiText(basis + QStringLiteral("/DLO/Beispiel.kzd")));
    rueckenseite(basis);
    bilderseite(basis);
    namenseite(basis);
}

}
