#include "Info11.h"

#include "shared/Webadressen.h"

namespace {
// The game's page by its title, in the quotation marks of the language (the French ones kept on
// the title's line by no-break spaces).
QString SeiteDesSpiels(const QString& sprache)
{
    static const FuenfTexte anfuehrung{"„%1“", "“%1”", "«%1»", "«\u00A0%1\u00A0»", "‘%1’"};
    return NachSprache(sprache, anfuehrung).arg(NachSprache(sprache, Webadresse::Spiel.titel));
}
}

Info11::Info11(QWidget* eltern)
    : BildergruppenSeite(
          eltern, {" Verlassen ", " Exit ", " Salida ", " Quitter ", " Exit "},
          // the upper paragraph
          {"Hier kann man sich eine Bildergruppe der eigenen Bilder aussuchen. Vorgehensweise wie gewohnt.",
           "Here you can choose a picture group of your own pictures. Procedure as usual.",
           "Aquí puede elegir un grupo de imágenes de sus propias imágenes. Procedimiento como de costumbre.",
           "Ici vous pouvez choisir un groupe d'images de vos propres images. Procédure comme d'habitude.",
           "Hier kunt u een fotogroep met uw eigen afbeeldingen kiezen. Procedure zoals gewoonlijk."},
          // the lower paragraph
          {"Wie man eigene Bildergruppen macht und hinzufügt bitte auf der Webseite %1 schauen.",
           "How to make your own picture groups and add please look on the website %1.",
           "Cómo hacer sus propios grupos de imágenes y agregar, consulte el sitio web %1.",
           "Comment faire vos propres groupes de photos et ajouter s'il vous plaît regarder sur le site Web %1.",
           "Hoe u uw eigen fotogroepen kunt maken en toevoegen, kijk op de website %1."},
          SeiteDesSpiels)
{
}
