#include "Meldungen.h"

#include "basis/GanzeDatei.h"

#include <cerrno>
#include <system_error>

namespace Meldung {

namespace {

using GanzeDatei::SchreibFehler;

const FuenfTexte OrdnerStattDatei{"dort steht ein Ordner", "a folder stands in its place",
                                  "en su lugar hay una carpeta", "un dossier se trouve à sa place",
                                  "op die plaats staat een map"};
const FuenfTexte DateiStattOrdner{"dort steht eine Datei", "a file stands in its place",
                                  "en su lugar hay un archivo", "un fichier se trouve à sa place",
                                  "op die plaats staat een bestand"};
const FuenfTexte OrdnerFehlt{"der Ordner fehlt", "the folder is missing", "falta la carpeta", "le dossier est absent",
                             "de map ontbreekt"};
const FuenfTexte KeineBerechtigung{"keine Berechtigung", "permission denied", "permiso denegado",
                                   "permission refusée", "geen toestemming"};
const FuenfTexte NurLesbar{"das Dateisystem ist nur lesbar", "read-only file system",
                           "sistema de archivos de solo lectura", "système de fichiers en lecture seule",
                           "alleen-lezen bestandssysteem"};
const FuenfTexte KeinPlatz{"kein Platz mehr auf dem Datenträger", "no space left on the disk",
                           "no queda espacio en el disco", "plus de place sur le disque",
                           "geen ruimte meer op de schijf"};

const FuenfTexte Ausserhalb{"außerhalb des Spielordners", "outside the game folder", "fuera de la carpeta del juego",
                            "en dehors du dossier du jeu", "buiten de spelmap"};
const FuenfTexte NichtsInDieserSitzung{"in dieser Sitzung wird nichts gespeichert", "nothing is saved in this session",
                                       "en esta sesión no se guarda nada", "rien n'est enregistré pendant cette session",
                                       "in deze sessie wordt niets opgeslagen"};

// The failures of the system a player can mend; null for any other.
const FuenfTexte* Bekannt(int nummer)
{
    switch (nummer) {
    case EISDIR:
        return &OrdnerStattDatei;
    case ENOTDIR:
    case EEXIST:
        return &DateiStattOrdner;
    case ENOENT:
        return &OrdnerFehlt;
    case EACCES:
    case EPERM:
        return &KeineBerechtigung;
    case EROFS:
        return &NurLesbar;
    case ENOSPC:
    case EDQUOT:
        return &KeinPlatz;
    default:
        return nullptr;
    }
}

// The one wording of a reason; `wortlaut` chooses the language of the texts.
template <typename Wortlaut> QString GrundNach(int nummer, Wortlaut wortlaut)
{
    if (const FuenfTexte* text = Bekannt(nummer))
        return wortlaut(*text);
    return QString::fromStdString(std::generic_category().message(nummer));
}

template <typename Wortlaut> QString GrundNach(const SchreibFehler& fehler, Wortlaut wortlaut)
{
    switch (fehler.art) {
    case SchreibFehler::Art::System:
    case SchreibFehler::Art::NichtGesichert:
        return GrundNach(fehler.nummer, wortlaut);
    case SchreibFehler::Art::Verweis:
        return wortlaut(Verweis);
    case SchreibFehler::Art::Ausserhalb:
        return wortlaut(Ausserhalb);
    case SchreibFehler::Art::Gesperrt:
        return wortlaut(NichtsInDieserSitzung);
    }
    return QString::fromUtf8(fehler.what());
}

// A sentence that ends with its full stop, with the reason after a colon in its place.
QString MitGrund(QString satz, const QString& grund)
{
    if (grund.isEmpty())
        return satz;
    if (satz.endsWith(u'.'))
        satz.chop(1);
    return satz + QStringLiteral(": ") + grund + u'.';
}

}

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

const FuenfTexte Verweis{"ein symbolischer Verweis, dem das Spiel nicht folgt",
                         "a symbolic link, which the game does not follow",
                         "un enlace simbólico, que el juego no sigue", "un lien symbolique, que le jeu ne suit pas",
                         "een symbolische koppeling, die het spel niet volgt"};

QString UeberDasSpeichern(const QString& sprache, const Gespeichert& wie, const FuenfTexte& nicht,
                          const FuenfTexte& unbestaetigt)
{
    switch (wie.wie) {
    case Gespeichert::Ja:
        return {};
    case Gespeichert::Unbestaetigt:
        return NachSpracheSonstDeutsch(sprache, unbestaetigt);
    case Gespeichert::Nein:
        break;
    }
    return MitGrund(NachSpracheSonstDeutsch(sprache, nicht), wie.grund);
}

QString Einstellungen(const QString& sprache, const Gespeichert& wie)
{
    return UeberDasSpeichern(sprache, wie, EinstellungenNichtGespeichert, EinstellungenNichtBestaetigt);
}

QString Grund(const SchreibFehler& fehler, const QString& sprache)
{
    return GrundNach(fehler, [&sprache](const FuenfTexte& text) { return NachSpracheSonstDeutsch(sprache, text); });
}

QString GrundInAllenSprachen(const SchreibFehler& fehler)
{
    return GrundNach(fehler, InAllenSprachen);
}

QString GrundInAllenSprachen(int nummer)
{
    return GrundNach(nummer, InAllenSprachen);
}

}
