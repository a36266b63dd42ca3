#pragma once
#include <QCursor>
#include <QPixmap>
#include <QString>
#include <array>

// Pictures and cursors that belong to the window designs rather than to the data tree. The
// generator makes them; they lie in a folder of the program's own, which the installation puts
// beside the shipped data tree, and are read from there when a window first shows them (kept in
// the program, the whole set would stay in memory while it runs). Windows that show the same
// design picture share one decoded copy.
// A button's design picture is a copy of its normal picture file: Design::Knopf("Button01n.jpg").
namespace Design {
// Pointers.
inline constexpr const char* Fensterhand = "Fensterhand.png";  // open skin-coloured hand: dialog windows
inline constexpr const char* Zeigehand = "Zeigehand.png";      // pointing hand, white glove, blue cuff: buttons
inline constexpr const char* Tischhand = "Tischhand.png";      // the main window's and the cards' hand
inline constexpr const char* RechtsHand = "RechtsHand.png";    // a hand pointing to the right
// TastenAblage.
inline constexpr const char* EndeMaus = "EndeMaus.png";
inline constexpr const char* Hand1 = "Hand1.png";
inline constexpr const char* Hand2 = "Hand2.png";
inline constexpr const char* Hand5 = "Hand5.png";
inline constexpr const char* Hand6 = "Hand6.png";
inline constexpr const char* Hand_normal = "Hand_normal.png";
inline constexpr const char* Joker_Ikon = "Joker_Ikon.png";
inline constexpr const char* Bonus_Ikon = "Bonus_Ikon.png";
inline constexpr const char* Hand_ENDE = "Hand_ENDE.png";
inline constexpr const char* Hand_END = "Hand_END.png";
inline constexpr const char* Hand_FIN = "Hand_FIN.png";
inline constexpr const char* Hand_EINDE = "Hand_EINDE.png";
inline constexpr const char* NamenEin = "NamenEin.png";      // 172 x 25, light yellow
inline constexpr const char* NamenAus = "NamenAus.png";      // 172 x 25, dull olive grey
inline constexpr const char* Ampel_aus = "Ampel_aus.png";    // 50 x 50, blue lamp
inline constexpr const char* Ampel_gelb = "Ampel_gelb.png";
inline constexpr const char* Ampel_rot = "Ampel_rot.png";
// Score list.
inline constexpr const char* Face0 = "face0.png";            // 32 x 32 mascot faces 0..5
inline constexpr const char* Face1 = "face1.png";
inline constexpr const char* Face2 = "face2.png";
inline constexpr const char* Face3 = "face3.png";
inline constexpr const char* Face4 = "face4.png";
inline constexpr const char* Face5 = "face5.png";
inline constexpr const char* PunkteDeko = "PunkteDeko.png";  // 55 x 47, behind the face
inline constexpr const char* Auge = "Auge.png";              // 38 x 26
// Other windows.
inline constexpr const char* Pfeil_leer = "Pfeil_leer.png";  // 70 x 33 sunken box
inline constexpr const char* Programmsymbol = "Programmsymbol.png";  // window icon
inline constexpr const char* StartOK = "StartOK.png";        // start frame OK, 50 x 50
inline constexpr const char* Optionen_normal = "Optionen_normal.png";  // start frame settings, 50 x 50
inline constexpr const char* InfoKnopf = "InfoKnopf.png";    // the "i" button's normal look, 50 x 50

QPixmap Bild(const QString& name);           // the design folder's picture `name`; empty when absent
QPixmap Knopf(const QString& grafikDatei);   // its "Gra/" + file name of the normal picture
QCursor Cursor(const QString& name);         // a design picture as a pointer, hot spot in the centre
QString Pfad(const QString& name);           // the file of the design picture `name`; empty without the folder

// The design folder of the program in `programmOrdner`: "design" beside it (the build's), or where
// the installation put it by its path from there; empty when there is neither.
QString Ordner(const QString& programmOrdner);
// The two places Ordner looks at, in this order (named to the player when the fonts are not found).
std::array<QString, 2> Orte(const QString& programmOrdner);
}
