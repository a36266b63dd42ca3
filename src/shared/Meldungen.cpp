#include "Meldungen.h"

namespace Meldung {

const FuenfTexte EinstellungenNichtGespeichert{
    "Die Einstellungen konnten nicht gespeichert werden.", "The settings could not be saved.",
    "No se pudieron guardar los ajustes.", "Les réglages n'ont pas pu être enregistrés.",
    "De instellingen konden niet worden opgeslagen."};

}
