#pragma once
#include "Routinen.h"
#include "Sprachtext.h"

// Messages that several windows give for the same failure, in the five languages.
namespace Meldung {

// The start settings file could not be written.
extern const FuenfTexte EinstellungenNichtGespeichert;
// The start settings file was written, but the system could not confirm that it is on the disk.
extern const FuenfTexte EinstellungenNichtBestaetigt;
// The one of the two above that tells a save of the start settings that did not go well.
const FuenfTexte& Einstellungen(Gespeichert wie);

}
