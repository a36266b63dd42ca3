#pragma once
#include "Sprachtext.h"

// Messages that several windows give for the same failure, in the five languages.
namespace Meldung {

// The start settings file could not be written.
extern const FuenfTexte EinstellungenNichtGespeichert;

}
