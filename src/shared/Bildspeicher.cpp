#include "Bildspeicher.h"
#include "Meldungen.h"
#include "Pruefnaht.h"
#include "bild/Dekodierung.h"
#include "bild/Stapel.h"

#include "basis/Lesen.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Stapel::Auftrag;
using Stapel::Dateistand;

struct Eintrag {
    Dateistand stand;
    bool standReicht = false;  // the file was older than its reading: its state tells every change
    QByteArray pruefsumme;     // of the file's bytes, kept where the state does not suffice
    QPixmap bild;
    bool verkleinert = false;  // decoded smaller than its file holds it
    quint64 zuletzt = 0;       // when it was last asked for
};

// Never destroyed: its pixmaps must not outlive the application object. Its key is the file's path
// and the size it is shown at.
QHash<QString, Eintrag>& Speicher()
{
    static auto* speicher = new QHash<QString, Eintrag>;
    return *speicher;
}

// Counts the askings, so that the pictures asked for last are known.
quint64 Zeitpunkt = 0;

// How many pictures decoded smaller than their files are kept when no control shows them: the
// faces of the largest deck (52 pairs, Jokers and Bonus pictures) and a chooser's 45 thumbnails
// with its samples, each at the size it is shown.
constexpr size_t Vorrat = 128;

// Whether a file as it stood could be shown, for files left alone long enough that their state
// tells every change (see Eintrag::standReicht). No pixels are kept for it.
struct Urteil {
    Dateistand stand;
    bool zeigbar = false;
};

QHash<QString, Urteil>& Urteile()
{
    static QHash<QString, Urteil> urteile;
    return urteile;
}

// Forgets the pictures that nothing but the store holds, but for the last ones asked for of those
// decoded smaller than their files.
void Vergiss()
{
    QHash<QString, Eintrag>& speicher = Speicher();
    std::vector<std::pair<quint64, QString>> vorrat;
    for (auto it = speicher.begin(); it != speicher.end();) {
        if (!it->bild.isDetached()) {
            ++it;
        } else if (it->verkleinert) {
            vorrat.emplace_back(it->zuletzt, it.key());
            ++it;
        } else {
            it = speicher.erase(it);
        }
    }
    if (vorrat.size() <= Vorrat)
        return;
    std::sort(vorrat.begin(), vorrat.end());
    for (size_t i = 0; i < vorrat.size() - Vorrat; ++i)
        speicher.remove(vorrat[i].second);
}

QString Schluessel(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    if (wie.flaeche.isEmpty())
        return pfad;
    // A path holds no NUL: what follows it cannot be part of another path.
    return pfad + QChar(0) + QString::number(wie.flaeche.width()) + u'x' + QString::number(wie.flaeche.height()) +
           (wie.eingepasst ? u'e' : u's');
}

// A look at a file: its picture when the store holds it as the file is now, else the task that
// reads it (`offen`), or nothing when the file is not there.
struct Blick {
    QString schluessel;
    bool imSpeicher = false;
    // The store's picture: the one to show when `imSpeicher`, else held while its file is compared,
    // so that nothing forgets it in between.
    QPixmap bild;
    bool offen = false;
    Auftrag auftrag;
    bool zeigbar = false;  // the verdict, once a batch has judged the file
};

Blick Schaue(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    Blick blick;
    blick.schluessel = Schluessel(pfad, wie);
    const std::optional<Dateistand> stand = Stapel::LiesStand(pfad);
    if (!stand) {
        Speicher().remove(blick.schluessel);
        return blick;
    }
    const auto gefunden = Speicher().find(blick.schluessel);
    const bool da = gefunden != Speicher().end();
    if (da && gefunden->standReicht && gefunden->stand == *stand) {
        gefunden->zuletzt = ++Zeitpunkt;
        blick.imSpeicher = true;
        blick.bild = gefunden->bild;
        return blick;
    }
    blick.offen = true;
    blick.auftrag.pfad = pfad;
    blick.auftrag.wie = wie;
    blick.auftrag.stand = *stand;
    if (da && !gefunden->standReicht) {
        blick.auftrag.pruefsummeImSpeicher = gefunden->pruefsumme;
        blick.bild = gefunden->bild;
    }
    return blick;
}

// The store takes what the task of a look found: the picture, or that there is none.
void TrageEin(Blick& blick)
{
    Auftrag& a = blick.auftrag;
    if (a.wieImSpeicher) {
        const auto gefunden = Speicher().find(blick.schluessel);
        if (gefunden != Speicher().end()) {
            gefunden->stand = a.stand;
            gefunden->standReicht = a.standReicht;
            if (a.standReicht)
                gefunden->pruefsumme.clear();
            gefunden->zuletzt = ++Zeitpunkt;
            return;
        }
    }
    if (!a.gelesen || a.ergebnis.bild.isNull()) {
        Speicher().remove(blick.schluessel);
        return;
    }
    Eintrag neu;
    neu.stand = a.stand;
    neu.standReicht = a.standReicht;
    if (!a.standReicht)
        neu.pruefsumme = a.pruefsumme;
    neu.bild = QPixmap::fromImage(std::exchange(a.ergebnis.bild, QImage()));
    neu.verkleinert = a.ergebnis.verkleinert;
    neu.zuletzt = ++Zeitpunkt;
    Vergiss();
    Speicher().insert(blick.schluessel, neu);
}

// The store's picture under a key; null where it holds none.
QPixmap Gespeichert(const QString& schluessel)
{
    const auto gefunden = Speicher().constFind(schluessel);
    return gefunden != Speicher().cend() ? gefunden->bild : QPixmap();
}

// The picture a look gives, its task carried out and taken into the store where it was open.
QPixmap Ergebnis(Blick& blick)
{
    if (blick.imSpeicher || !blick.offen)
        return blick.bild;
    TrageEin(blick);
    return Gespeichert(blick.schluessel);
}

// Looks at files, a file named twice looked at once.
struct Blicke {
    std::vector<Blick> blicke;
    std::vector<size_t> vonPfad;  // for each path asked for, its look in `blicke`
    // The tasks to be carried out.
    std::vector<Auftrag*> offene()
    {
        std::vector<Auftrag*> auftraege;
        for (Blick& blick : blicke) {
            if (blick.offen)
                auftraege.push_back(&blick.auftrag);
        }
        return auftraege;
    }
};

Blicke SchaueAlle(const QStringList& pfade, const Bildspeicher::Zeigegroesse& wie)
{
    Blicke alle;
    QHash<QString, size_t> gesehen;
    for (const QString& pfad : pfade) {
        const auto da = gesehen.constFind(pfad);
        if (da != gesehen.cend()) {
            alle.vonPfad.push_back(*da);
            continue;
        }
        gesehen.insert(pfad, alle.blicke.size());
        alle.vonPfad.push_back(alle.blicke.size());
        alle.blicke.push_back(Schaue(pfad, wie));
    }
    return alle;
}

// Whether the file of a look can be shown (see Zeigbar), its task carried out where it was open.
bool ZeigbarNach(const Blick& blick)
{
    if (blick.imSpeicher)
        return true;
    if (!blick.offen)
        return false;
    const Auftrag& a = blick.auftrag;
    return a.wieImSpeicher || (a.gelesen && !a.ergebnis.bild.isNull());
}

// Keeps what a look found out for a verdict: the verdict, for a file whose state tells every
// change, and a picture decoded smaller than its file, for it is about to be shown; the others are
// dropped.
void MerkeUrteil(Blick& blick)
{
    if (blick.imSpeicher)
        return;
    Urteile().remove(blick.schluessel);
    if (!blick.offen)
        return;
    const Auftrag& a = blick.auftrag;
    if (a.gelesen && a.standReicht)
        Urteile().insert(blick.schluessel, {a.stand, ZeigbarNach(blick)});
    if (a.wieImSpeicher || a.ergebnis.verkleinert)
        TrageEin(blick);
}

// A verdict known for the file as it is now.
std::optional<bool> BekanntesUrteil(const QString& pfad, const Bildspeicher::Zeigegroesse& wie)
{
    const std::optional<Dateistand> stand = Stapel::LiesStand(pfad);
    if (!stand)
        return std::nullopt;
    const auto urteil = Urteile().constFind(Schluessel(pfad, wie));
    if (urteil != Urteile().cend() && urteil->stand == *stand)
        return urteil->zeigbar;
    return std::nullopt;
}
}

namespace Bildspeicher {

QPixmap Bild(const QString& pfad, const Zeigegroesse& wie)
{
    Blick blick = Schaue(pfad, wie);
    if (blick.offen)
        Stapel::Fuehre(blick.auftrag);
    return Ergebnis(blick);
}

bool Zeigbar(const QString& pfad, const Zeigegroesse& wie)
{
    if (const std::optional<bool> urteil = BekanntesUrteil(pfad, wie))
        return *urteil;
    Blick blick = Schaue(pfad, wie);
    if (blick.offen)
        Stapel::Fuehre(blick.auftrag);
    const bool zeigbar = ZeigbarNach(blick);
    MerkeUrteil(blick);
    return zeigbar;
}

std::vector<bool> Zeigbar(const QStringList& pfade, const Zeigegroesse& wie)
{
    // Each path, and where its verdict is not known yet, its place among the files looked at.
    struct Frage {
        std::optional<bool> urteil;
        qsizetype offen = -1;
    };
    std::vector<Frage> fragen;
    QStringList offen;
    for (const QString& pfad : pfade) {
        Frage frage{BekanntesUrteil(pfad, wie)};
        if (!frage.urteil) {
            frage.offen = offen.size();
            offen << pfad;
        }
        fragen.push_back(frage);
    }
    Blicke alle = SchaueAlle(offen, wie);
    Stapel::FuehreAlle(alle.offene(), Stapel::Faeden::NurFuerVieleBytes);
    for (Blick& blick : alle.blicke) {
        blick.zeigbar = ZeigbarNach(blick);
        MerkeUrteil(blick);
    }
    std::vector<bool> urteile;
    for (const Frage& frage : fragen)
        urteile.push_back(frage.urteil ? *frage.urteil
                                       : alle.blicke[alle.vonPfad[static_cast<size_t>(frage.offen)]].zeigbar);
    return urteile;
}

std::vector<QPixmap> LiesVoraus(const QStringList& pfade, const Zeigegroesse& wie)
{
    Blicke alle = SchaueAlle(pfade, wie);
    Stapel::FuehreAlle(alle.offene(), Stapel::Faeden::Immer);
    std::vector<QPixmap> halter;
    for (Blick& blick : alle.blicke) {
        const QPixmap bild = Ergebnis(blick);
        if (!bild.isNull())
            halter.push_back(bild);
    }
    return halter;
}

int Anzahl()
{
    return static_cast<int>(Speicher().size());
}

}

namespace {
// The reasons a picture cannot be shown that the file system does not give.
const FuenfTexte DateiFehlt{"die Datei fehlt im Ordner", "the file is missing from the folder",
                            "el archivo falta en la carpeta", "le fichier est absent du dossier",
                            "het bestand ontbreekt in de map"};
const FuenfTexte Abgebrochen{"die Datei ist unvollständig (eine abgebrochene Kopie)",
                             "the file is cut short (an unfinished copy)",
                             "el archivo está incompleto (una copia interrumpida)",
                             "le fichier est incomplet (une copie interrompue)",
                             "het bestand is onvolledig (een afgebroken kopie)"};
const FuenfTexte ZuGrossZumZeigen{"das Bild ist zu groß, um es zu zeigen", "the picture is too large to be shown",
                                  "la imagen es demasiado grande para mostrarla",
                                  "l'image est trop grande pour être affichée", "het beeld is te groot om te tonen"};
const FuenfTexte KeinBild{"die Datei ist kein Bild, das das Spiel lesen kann",
                          "the file is not a picture the game can read",
                          "el archivo no es una imagen que el juego pueda leer",
                          "le fichier n'est pas une image que le jeu peut lire",
                          "het bestand is geen beeld dat het spel kan lezen"};
}

namespace Bildspeicher {

Meldung::Ursache WarumNichtZeigbar(const QString& pfad)
{
    QByteArray inhalt;
    try {
        inhalt = Lesen::alles(pfad, Lesen::Sorte::Bild);
    } catch (const Lesen::LeseFehler& fehler) {
        if (Lesen::befund(fehler) == Lesen::Befund::Fehlt)
            return Meldung::Ursache(DateiFehlt);
        return Meldung::Ursache(fehler);
    }
    // Read whole, it is judged as its decoding judges it before it decodes; one that passes is one
    // the decoder made no picture of.
    Dekodierung::Befund befund = Dekodierung::Vorbefund(inhalt, Jpeg::RahmenAus(inhalt));
    if (befund == Dekodierung::Befund::Zeigbar)
        befund = Dekodierung::Nachbefund(inhalt, pfad);
    switch (befund) {
    case Dekodierung::Befund::Abgebrochen:
        return Meldung::Ursache(Abgebrochen);
    case Dekodierung::Befund::ZuGross:
        return Meldung::Ursache(ZuGrossZumZeigen);
    case Dekodierung::Befund::Zeigbar:
    case Dekodierung::Befund::KeinBild:
        break;
    }
    return Meldung::Ursache(KeinBild);
}

}
