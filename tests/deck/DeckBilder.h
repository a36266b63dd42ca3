#pragma once
#include "TestHilfe.h"

#include <QSize>
#include <QString>

// Picture files of the data tree that the deck windows load, written by the tests themselves so
// that each picture tells by its size which file it came from.
namespace DeckBilder {
// A picture file of the given size (PNG content; the program tells formats by content).
void Schreibe(const Datenbaum& baum, const QString& relativ, QSize groesse);
// The lamps, the button and header pictures and the two hand cursors in KZData/Gra.
void SchreibeGrafik(const Datenbaum& baum);
// Backs R0001 .. R<anzahl> in KZData/XRn, back n being n pixels wide.
void SchreibeRuecken(const Datenbaum& baum, int anzahl);
}
