#pragma once

// Reads the system's font configuration in the background, so that it is ready when the start
// frame draws its first text: reading it takes a few milliseconds that the program otherwise
// spends before its first picture, and it can be read while the program connects to the window
// system. Call once at the very start, before the application object; returns at once.
void LiesSchriftenVoraus();
