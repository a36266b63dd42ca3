#pragma once
#include "Routinen.h"
#include "Sprachtext.h"

namespace GanzeDatei {
class SchreibFehler;
}
namespace Lesen {
class LeseFehler;
}

// Messages that several windows give for the same failure, in the five languages.
namespace Meldung {

// What the player is told of a save that did not go well, in the language `sprache` (German for
// any other code): `nicht` with the reason why when it was not written, `unbestaetigt` when the
// system could not confirm it on the disk. Empty for a save that went well.
QString UeberDasSpeichern(const QString& sprache, const Gespeichert& wie, const FuenfTexte& nicht,
                          const FuenfTexte& unbestaetigt);
// The same for a save of the start settings: they could not be written, or could not be confirmed.
QString Einstellungen(const QString& sprache, const Gespeichert& wie);

// A symbolic link on the way, as the reason why something could not be written.
extern const FuenfTexte Verweis;

// Why something failed, kept so that it can be worded later in the language then in force: one of
// the reasons a player can mend in the five languages, or the system's own words.
class Ursache {
public:
    Ursache() = default;
    explicit Ursache(const FuenfTexte& text) : m_text(&text) {}  // a text that lives as long as the program
    explicit Ursache(int nummer);  // the system's error number
    explicit Ursache(const GanzeDatei::SchreibFehler& fehler);
    explicit Ursache(const Lesen::LeseFehler& fehler);
    // In the language `sprache` (German for any other code); empty where no reason is known.
    QString in(const QString& sprache) const;
    // In all five languages at once, for what is told before the language is known.
    QString inAllenSprachen() const;
    bool leer() const { return !m_text && m_sonst.isEmpty(); }

private:
    const FuenfTexte* m_text = nullptr;
    QString m_sonst;  // the system's words, where the reason is none of the known ones
    qint64 m_groesse = -1, m_grenze = -1;  // a file too large: its size and its kind's limit
};
// Why a file or folder could not be written: the failures a player can mend (a folder or a file in
// its place, a missing folder, no permission, a read-only file system, a full disk, a link, a place
// outside the game folder, a session that saves nothing, a file system without a safe rename) in
// the language `sprache` (German for any other code), any other as the system words it.
QString Grund(const GanzeDatei::SchreibFehler& fehler, const QString& sprache);
// The same in all five languages at once, for what the start tells before the language is known.
QString GrundInAllenSprachen(const GanzeDatei::SchreibFehler& fehler);
QString GrundInAllenSprachen(int nummer);  // the system's error number

// Why a data file could not be read, from what its reader raised: the reason of a Lesen::LeseFehler
// (a folder in its place, no permission, too large with its size, and so on). None for a file that
// is not there, which such a message says itself, nor for a file that was read but holds nothing
// valid.
Ursache BeimLesen(const std::exception& fehler);
// The sentence with the reason on a line of its own under it; the sentence alone where none is known.
QString MitGrundDarunter(const QString& satz, const QString& grund);

}
