/*
 * Turns failures to write or read files into reasons a player can read, in five languages. An
 * Ursache is built from an error number, a SchreibFehler or a LeseFehler. It keeps either a
 * pointer to one of the static five-language texts or, when the cause is not one of them, the
 * system's own message, and it is only worded when in() or inAllenSprachen() is called. Grund,
 * GrundInAllenSprachen and BeimLesen build an Ursache and word it. UeberDasSpeichern picks the
 * not-saved or the unconfirmed sentence and puts the reason after a colon.
 */
#include "Meldungen.h"

#include "basis/GanzeDatei.h"
#include "basis/Lesen.h"

#include <QLocale>
#include <QStringList>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Meldung {

namespace {

using GanzeDatei::SchreibFehler;

// Each text is given in the order of Sprachen (D, E, S, F, NL). The reasons are lowercase and have
// no full stop, so they can follow a colon in MitGrund.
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
    // Several numbers share one text: ENOTDIR and EEXIST both give DateiStattOrdner, EPERM goes
    // with EACCES, and EDQUOT goes with ENOSPC.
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
        // A null result makes the Ursache constructor fall back to the message that
        // std::generic_category gives for the number.
        return nullptr;
    }
}

// Used only for SchreibFehler::Art::OhneUmbenennen.
const FuenfTexte OhneUmbenennen{
    "das Dateisystem kann weder umbenennen, ohne zu ersetzen, noch feste Verknüpfungen anlegen",
    "the file system can neither rename without replacing nor make hard links",
    "el sistema de archivos no puede renombrar sin reemplazar ni crear enlaces físicos",
    "le système de fichiers ne peut ni renommer sans remplacer ni créer de liens physiques",
    "het bestandssysteem kan niet hernoemen zonder te vervangen en geen harde koppelingen maken"};
// Used for LeseFehler::Art::KeineDatei.
const FuenfTexte KeineDatei{"dort steht keine gewöhnliche Datei", "no regular file stands in its place",
                           "en su lugar no hay un archivo normal", "aucun fichier ordinaire ne se trouve à sa place",
                           "op die plaats staat geen gewoon bestand"};
// A file larger than its kind allows: %1 its size, %2 the limit, each in the language's own units.
const FuenfTexte ZuGross{"die Datei ist zu groß (%1, höchstens %2)", "the file is too large (%1, at most %2)",
                         "el archivo es demasiado grande (%1, como máximo %2)",
                         "le fichier est trop volumineux (%1, au plus %2)", "het bestand is te groot (%1, hoogstens %2)"};

// The language codes in the order of the five texts.
const char* const Sprachen[] = {"D", "E", "S", "F", "NL"};

// A file's size and its kind's limit in the language's own units and number format, so that they
// read differently whenever they differ: in whole units where those tell them apart, else with one
// or two decimals, else in bytes. A file just over its limit is never told as the limit's size.
std::pair<QString, QString> GroesseUndGrenze(qint64 groesse, qint64 grenze, const QString& sprache)
{
    // This is the same order as Sprachen, so one SprachIndex result picks both the text and the
    // locale.
    static const QLocale::Language sprachen[] = {QLocale::German, QLocale::English, QLocale::Spanish, QLocale::French,
                                                 QLocale::Dutch};
    const int i = SprachIndex(sprache);
    // A negative index, meaning an unknown code, falls back to the German locale.
    const QLocale ort(sprachen[i < 0 ? 0 : i]);
    // The precision grows until the two strings differ. Example: a size of 1,049,000 against a
    // limit of 1,048,576 reads "1 MB", then "1.0 MB", then "1.00 MB" for both, so the loop ends
    // and the numbers are given in bytes.
    for (int stellen = 0; stellen <= 2; ++stellen) {
        QString a = ort.formattedDataSize(groesse, stellen, QLocale::DataSizeTraditionalFormat);
        QString b = ort.formattedDataSize(grenze, stellen, QLocale::DataSizeTraditionalFormat);
        if (a != b)
            return {std::move(a), std::move(b)};
    }
    // The language's word for bytes, as it follows a number of bytes too few for a larger unit.
    const QString bytes = ort.formattedDataSize(0).sliced(ort.toString(0).size());
    // The numbers use the locale's grouping, for example "1,049,000 bytes" against "1,048,576
    // bytes" in English.
    return {ort.toString(groesse) + bytes, ort.toString(grenze) + bytes};
}

// A sentence that ends with its full stop, with the reason after a colon in its place.
QString MitGrund(QString satz, const QString& grund)
{
    // With no reason, the sentence is returned unchanged, full stop and all.
    if (grund.isEmpty())
        return satz;
    // Example: "The settings could not be saved." with "no space left on the disk" becomes "The
    // settings could not be saved: no space left on the disk."
    if (satz.endsWith(u'.'))
        satz.chop(1);
    return satz + QStringLiteral(": ") + grund + u'.';
}

}

// This ends with a full stop, which MitGrund removes before it adds the reason.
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

// This is declared extern in the header, so other files can pass it to the Ursache constructor
// that takes a FuenfTexte.
const FuenfTexte Verweis{"ein symbolischer Verweis, dem das Spiel nicht folgt",
                         "a symbolic link, which the game does not follow",
                         "un enlace simbólico, que el juego no sigue", "un lien symbolique, que le jeu ne suit pas",
                         "een symbolische koppeling, die het spel niet volgt"};

QString UeberDasSpeichern(const QString& sprache, const Gespeichert& wie, const FuenfTexte& nicht,
                          const FuenfTexte& unbestaetigt)
{
    switch (wie.wie) {
    // The empty string lets callers test isEmpty() to know that nothing has to be told.
    case Gespeichert::Ja:
        return {};
    case Gespeichert::Unbestaetigt:
        // The reason in wie.grund is not shown here: only the sentence itself is returned.
        return NachSpracheSonstDeutsch(sprache, unbestaetigt);
    case Gespeichert::Nein:
        // Only Nein leaves the switch, so it alone gets the reason attached.
        break;
    }
    return MitGrund(NachSpracheSonstDeutsch(sprache, nicht), wie.grund);
}

QString Einstellungen(const QString& sprache, const Gespeichert& wie)
{
    return UeberDasSpeichern(sprache, wie, EinstellungenNichtGespeichert, EinstellungenNichtBestaetigt);
}

Ursache::Ursache(int nummer)
    : m_text(Bekannt(nummer))
{
    // Only causes with no known text keep the system's own words, which come in a single language.
    if (!m_text)
        m_sonst = QString::fromStdString(std::generic_category().message(nummer));
}

Ursache::Ursache(const SchreibFehler& fehler)
{
    switch (fehler.art) {
    case SchreibFehler::Art::System:
    case SchreibFehler::Art::NichtGesichert:
        *this = Ursache(fehler.nummer);
        return;
    case SchreibFehler::Art::Verweis:
        m_text = &Verweis;
        return;
    case SchreibFehler::Art::Ausserhalb:
        m_text = &Ausserhalb;
        return;
    case SchreibFehler::Art::Gesperrt:
        m_text = &NichtsInDieserSitzung;
        return;
    case SchreibFehler::Art::OhneUmbenennen:
        m_text = &OhneUmbenennen;
        return;
    }
    // This is reached only for an Art value that none of the cases covers.
    m_sonst = QString::fromUtf8(fehler.what());
}

Ursache::Ursache(const Lesen::LeseFehler& fehler)
{
    switch (fehler.art) {
    case Lesen::LeseFehler::Art::System:
        *this = Ursache(fehler.nummer);
        return;
    case Lesen::LeseFehler::Art::KeineDatei:
        m_text = &KeineDatei;
        return;
    case Lesen::LeseFehler::Art::ZuGross:
        m_text = &ZuGross;
        // Setting m_groesse to a value of at least zero is what makes in() fill %1 and %2 in
        // ZuGross.
        m_groesse = fehler.groesse;
        m_grenze = fehler.grenze;
        return;
    }
    m_sonst = QString::fromUtf8(fehler.what());
}

QString Ursache::in(const QString& sprache) const
{
    // The system's words are returned whatever the language. A default-built Ursache returns an
    // empty string here.
    if (!m_text)
        return m_sonst;
    // Mapping an unknown code to "D" means the text and the size formatting both use German.
    const QString code = SprachIndex(sprache) < 0 ? QStringLiteral("D") : sprache;
    QString text = NachSprache(code, *m_text);
    if (m_groesse >= 0) {
        const auto [groesse, grenze] = GroesseUndGrenze(m_groesse, m_grenze, code);
        // arg(a, b) puts the size in place of %1 and the limit in place of %2.
        text = text.arg(groesse, grenze);
    }
    return text;
}

QString Ursache::inAllenSprachen() const
{
    // The system's words are returned once rather than joined five times over.
    if (!m_text)
        return m_sonst;
    QStringList teile;
    // Example of the result: "permiso denegado" is one of five parts joined as "keine Berechtigung
    // / permission denied / permiso denegado / …".
    for (const char* sprache : Sprachen)
        teile << in(QLatin1String(sprache));
    return teile.join(QStringLiteral(" / "));
}

QString Grund(const SchreibFehler& fehler, const QString& sprache)
{
    return Ursache(fehler).in(sprache);
}

QString GrundInAllenSprachen(const SchreibFehler& fehler)
{
    return Ursache(fehler).inAllenSprachen();
}

QString GrundInAllenSprachen(int nummer)
{
    return Ursache(nummer).inAllenSprachen();
}

Ursache BeimLesen(const std::exception& fehler)
{
    // Any exception that is not a LeseFehler gives an empty Ursache.
    const auto* lesen = dynamic_cast<const Lesen::LeseFehler*>(&fehler);
    // A missing file (System with ENOENT) gives no reason either, because the message about the
    // missing file already says it.
    if (!lesen || (lesen->art == Lesen::LeseFehler::Art::System && lesen->nummer == ENOENT))
        return {};
    return Ursache(*lesen);
}

QString MitGrundDarunter(const QString& satz, const QString& grund)
{
    // Example: the sentence and "permission denied" become two lines, with "permission denied"
    // under the sentence.
    return grund.isEmpty() ? satz : satz + u'\n' + grund;
}

}
