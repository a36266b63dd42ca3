#pragma once
#include "Meldungen.h"

#include <QList>
#include <QString>
#include <QStringList>

// The data tree the game plays in. The build and the installation ship a generated tree; the game
// plays in a folder of the player's own, made from that tree on the first start. Every later start
// brings the shipped files up to date there and never overwrites what belongs to the player, so
// that a rebuild or an update keeps the player's names, settings and groups.
//
// Nothing is written outside the player's folder: a symbolic link in the folder is never written
// through. A link where a shipped file belongs is replaced itself by the shipped file; a link where
// a shipped folder belongs, by a folder (but the folder of the start settings and names lists,
// KZData, is the player's too: a link there is left and reported). A link of the player's own,
// a file or in PRI/ and DLO/, is left as it is.
namespace Spielordner {

// True for a file of the player (path relative to the tree, "/" between folders): the start
// settings, the six names lists, the private group table and everything below PRI/ and DLO/.
bool gehoertDemSpieler(const QString& relativ);

// The player's folder by the XDG rules: "kazumbo-plus" in $XDG_DATA_HOME when that is an absolute
// path, else in $HOME/.local/share. Empty when neither names one (a relative path names none). The
// bytes of the path as they are: a home whose name is not UTF-8 is the home all the same.
QByteArray ort();

struct Fehlschlag {
    QString ort;    // the file or folder, relative to the tree
    Meldung::Ursache grund;  // why, to be worded in the language of the message
};

struct Abgleich {
    QStringList kopiert;      // files written into the player's folder, relative to the tree
    QList<Fehlschlag> fehler;  // what could not be brought up to date
    bool gesichert = true;    // false when what was written could not be brought onto the disk
};

// Brings the folder `ziel` up to date from the shipped tree `ausgeliefert`: a shipped file is
// copied when it is missing there or differs; a file of the player only when it is missing.
// Nothing is deleted, but for the writer's own stale temporary copies of the files the program
// writes, and never in the player's groups (PRI/, DLO/). Folders are made for their owner alone
// (0700). A file that cannot be copied is listed and the others go on. With `nur`, only those
// files and folders of the tree (relative paths) are compared. The files are written without a
// sync each and brought onto the disk at once at the end.
Abgleich gleicheAb(const QString& ausgeliefert, const QString& ziel, const QStringList& nur = {});

// The shipped tree that belongs to the program in `programmOrdner`: "data" beside it in the
// build, else the installed tree; empty when there is none.
QString ausgelieferterBaum(const QString& programmOrdner);

// The launcher step before the game's own start-up: brings the player's folder (the bytes of its
// path) up to date from the program's shipped tree and makes it the current directory, where the
// process may then write and nowhere else. A tree with a stamp beside it ("data.stamp", touched
// whenever the tree is made) is compared only when the stamp has changed since the folder was last
// brought up to date from that tree, or when the data folder KZData is no longer a real folder;
// the folder's note of that tree (".abgleich") keeps what could not be brought up to date then,
// which every start tries again alone and tells only once; a shipped table directly in KZData whose
// copy cannot be read is left for the game to name when it reads it (see stelleTabellenWiederHer).
// The writer's stale temporary copies in KZData are removed.
// When the player's folder cannot be made (`spielordner` empty: none is known), the shipped tree
// is read and nothing is written at all. Without a shipped tree the player's folder is used as
// it is, and without that the current directory stays and nothing is written. A failure is shown
// as a message; the game starts all the same. Two instances started at once make the folder
// together without a word.
void betrete(const QString& programmOrdner, const QByteArray& spielordner);

struct Wiederherstellung {
    QStringList ersetzt;       // the files replaced, with their paths
    QList<Fehlschlag> fehler;  // what could not be, relative to the tree
    QStringList ersatz;        // the tables newly read from the shipped tree instead (see zuLesen), with their paths
    QList<Fehlschlag> unlesbar;  // the tables whose copy could not be read as found before the restore, and
                                 // why where it is known (too large, a folder in its place), relative to the tree
};

// For a shipped table (group table, maxima, language file) that the game could not read in the
// data folder `datenPfad`: when that is the player's folder that betrete() entered, every shipped
// file directly in KZData that differs from the shipped tree is copied again. What cannot be is
// tried again alone by the next start (which then says nothing more about it); when even that
// cannot be noted, the next start brings the whole folder up to date. Until then, a table that
// cannot be restored is read from the shipped tree (zuLesen), so that the game has every group
// and every face all the same.
Wiederherstellung stelleTabellenWiederHer(const QString& datenPfad);

// The file to read for the shipped table `pfad`: the shipped tree's copy when `pfad` is one of
// the player's folder that stelleTabellenWiederHer() could not restore since the start, else `pfad`.
QString zuLesen(const QString& pfad);

}
