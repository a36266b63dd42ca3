#include "Info11.h"

#include "shared/Webadressen.h"

Info11::Info11(QWidget* eltern)
    : BildergruppenSeite(eltern, {
        // D
        Texte{QStringLiteral(" Verlassen "),
              {QStringLiteral("Hier kann man sich eine Bildergruppe der eigenen Bilder aussuchen. Vorgehensweise wie gewohnt."),
              QStringLiteral("Wie man eigene Bildergruppen macht und hinzufügt bitte auf der Webseite ") + QLatin1String(Webadresse::Spiel) + QStringLiteral(" schauen.")}},
        // E
        Texte{QStringLiteral(" Exit "),
              {QStringLiteral("Here you can choose a picture group of your own pictures. Procedure as usual."),
              QStringLiteral("How to make your own picture groups and add please look on the website ") + QLatin1String(Webadresse::Spiel) + QStringLiteral(".")}},
        // S
        Texte{QStringLiteral(" Salida "),
              {QStringLiteral("Aquí puede elegir un grupo de imágenes de sus propias imágenes. Procedimiento como de costumbre."),
              QStringLiteral("Cómo hacer sus propios grupos de imágenes y agregar, consulte el sitio web ") + QLatin1String(Webadresse::Spiel) + QStringLiteral(".")}},
        // F
        Texte{QStringLiteral(" Quitter "),
              {QStringLiteral("Ici vous pouvez choisir un groupe d'images de vos propres images. Procédure comme d'habitude."),
              QStringLiteral("Comment faire vos propres groupes de photos et ajouter s'il vous plaît regarder sur le site Web ") + QLatin1String(Webadresse::Spiel) + QStringLiteral(".")}},
        // NL
        Texte{QStringLiteral(" Exit "),
              {QStringLiteral("Hier kunt u een fotogroep met uw eigen afbeeldingen kiezen. Procedure zoals gewoonlijk."),
              QStringLiteral("Hoe u uw eigen fotogroepen kunt maken en toevoegen, kijk op de website ") + QLatin1String(Webadresse::Spiel) + QStringLiteral(".")}}
    })
{
}
