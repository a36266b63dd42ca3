#pragma once
#include <QString>
#include <QStringList>

// The data tree the game plays in. The build and the installation ship a generated tree; the game
// plays in a folder of the player's own, made from that tree on the first start. Every later start
// brings the shipped files up to date there and never overwrites what belongs to the player, so
// that a rebuild or an update keeps the player's names, settings and groups.
namespace Spielordner {

// True for a file of the player (path relative to the tree, "/" between folders): the start
// settings, the six names lists, the private group table and everything below PRI/ and DLO/.
bool gehoertDemSpieler(const QString& relativ);

struct Abgleich {
    int kopiert = 0;     // files written into the player's folder
    QStringList fehler;  // files that could not be brought up to date, with the reason
};

// Brings the folder `ziel` up to date from the shipped tree `ausgeliefert`: a shipped file is
// copied when it is missing there or differs; a file of the player only when it is missing.
// Nothing is deleted. A file that cannot be copied is listed and the others go on.
Abgleich gleicheAb(const QString& ausgeliefert, const QString& ziel);

// The shipped tree that belongs to the program in `programmOrdner`: "data" beside it in the
// build, else the installed tree; empty when there is none.
QString ausgelieferterBaum(const QString& programmOrdner);

// The launcher step before the game's own start-up: brings the player's folder up to date from
// the program's shipped tree and makes it the current directory. A tree with a stamp beside it
// ("data.stamp", touched whenever the tree is made) is compared only when the stamp has changed
// since the folder was last brought up to date from that tree. Without a shipped tree the
// player's folder is used as it is, and without that the current directory stays. A failure is
// shown as a message; the game starts all the same.
void betrete(const QString& programmOrdner, const QString& spielordner);

}
