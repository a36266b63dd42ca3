#pragma once

// What a generated picture records of the text drawn into it, as text entries of the picture file:
// so a check of the windows can tell a letter that touches the edge of the shape it stands on,
// which the picture's pixels alone do not tell. Values in the picture's pixels, numbers separated
// by blanks. The generator writes them and the window checks read them; change them only together.
namespace Bildtext {
// The shape the text stands on, inside its outline: a rounded rectangle "left top width height radius".
inline constexpr const char* Raum = "Textraum";
// The box of each line's letters as drawn, their outline included: "left top width height", the
// lines separated by ";".
inline constexpr const char* Zeilen = "Textzeilen";
}
