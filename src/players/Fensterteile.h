#pragma once
#include <QString>

class BildLabel;

// Small building blocks shared by the names window and the score list.

// Shows a picture of the designs (one of the Design:: names) and remembers which one it is.
void ZeigeDesignBild(BildLabel* ziel, const char* name);
// The design picture last shown through ZeigeDesignBild (empty when none).
QString DesignBildName(const BildLabel* ziel);
