#pragma once
// What the files of the game table share and nothing else uses.
#include "Spiellogik.h"

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace Tisch {

// The accent colour of the table and the start frame, and the text colour of the message line.
inline const QColor Akzent(0, 154, 214);
inline const QColor NachrichtFarbe(255, 255, 128);

// The start frame's pictures, in the picture folder.
inline constexpr const char* TitelbildDatei = "Titelbild.jpg";
inline constexpr const char* MaraDatei = "Mara.jpg";

// Text colour of a control and, when given, its own filled background.
void Farben(QWidget* w, const QColor& text, const QColor* hinten = nullptr);

// The message about a group with fewer pictures than the deck has pairs, led by the reason when its
// folder holds fewer pictures that can be shown than its table or description file gives
// (`ausgelassen` of them were left out): under that sentence, the files in `genannt` (the first of
// them) each with why it cannot be shown, and a line with how many more. German for a language code
// other than the five: the player must learn it in any case.
QString ZuWenigBilderText(const QString& sprache, const std::vector<Spiel::Ausgelassen>& genannt, int ausgelassen);

// The message that a standard group's pictures stand in for the group's picture cards, its Bonus
// picture or its Joker pictures, none of which can be shown; German for another language code.
enum class ErsatzArt { Bilder, Bonus, Joker };
QString ErsatzText(const QString& sprache, ErsatzArt art);

}
