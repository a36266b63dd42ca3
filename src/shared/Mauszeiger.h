#pragma once

// The screen-wide pointer: 11 = hourglass, 0 = default. Setting and clearing often happen in
// different windows, so this is one switch, not a stack.
void Mauszeiger(int art);
int AktuellerMauszeiger();
