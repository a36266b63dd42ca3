#pragma once
#include <QString>
#include <array>

// The one way to choose a fixed text by the language code. Every window and procedure that shows
// a text in the five languages goes through these.

// One text in the five languages, in the order of the codes "D", "E", "S", "F", "NL" (UTF-8
// literals). A null entry means "no text in this language".
using FuenfTexte = std::array<const char*, 5>;

// Position of a language code among "D", "E", "S", "F", "NL" (exact, with case); -1 for any other.
int SprachIndex(const QString& sprache);

// The file and picture suffix of a language code: "_de", "_en", "_es", "_fr", "_nl"; empty for any other.
QString SprachSuffix(const QString& sprache);

// The text for the language code; a null string for any other code (the caller then keeps the
// text of its design).
QString NachSprache(const QString& sprache, const FuenfTexte& texte);

// The text for the language code, the German text for any other code: for what the player must
// be told whatever the code says (a failed save, too few pictures).
QString NachSpracheSonstDeutsch(const QString& sprache, const FuenfTexte& texte);

// The five texts at once, joined by " / ", in the order of the codes: for what the player is told
// before the language is known.
QString InAllenSprachen(const FuenfTexte& texte);
