#include "Meldungen.h"

namespace Meldung {

const FuenfTexte EinstellungenNichtGespeichert{
    "Die Einstellungen konnten nicht gespeichert werden.", "The settings could not be saved.",
    "No se pudieron guardar los ajustes.", "Les réglages n'ont pas pu être enregistrés.",
    "De instellingen konden niet worden opgeslagen."};

const FuenfTexte EinstellungenNichtBestaetigt{
    "Die Einstellungen wurden gespeichert, aber das System konnte nicht bestätigen, dass sie auf dem "
    "Datenträger sind.",
    "The settings were saved, but the system could not confirm that they are on the disk.",
    "Los ajustes se guardaron, pero el sistema no pudo confirmar que estén en el disco.",
    "Les réglages ont été enregistrés, mais le système n'a pas pu confirmer qu'ils sont sur le disque.",
    "De instellingen zijn opgeslagen, maar het systeem kon niet bevestigen dat ze op de schijf staan."};

const FuenfTexte& Einstellungen(Gespeichert wie)
{
    return wie == Gespeichert::Unbestaetigt ? EinstellungenNichtBestaetigt : EinstellungenNichtGespeichert;
}

}
