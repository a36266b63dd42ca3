#pragma once
// The parts of the tree, each written by its own file of the generator.
#include <QString>

namespace kzgen {

// The game's own fonts and their licence text in <design folder>/Schriften, made from the
// Liberation fonts of the system (see shared/Schriftschnitte.h).
void schreibeSchriften(const QString& designOrdner);
// Makes ready the fonts the pictures are drawn with: the game's own, from the design folder, and
// the system's colour emoji font. Every text of a picture is drawn in them and in no other font of
// the machine. Ends the generator with a message when one of them is missing.
void richteSchriftenEin(const QString& designOrdner);

// KZ_Start.ini, KZ_Max.ini, KZ_KDaten.dat, Sprache_xx.dat, skz_namesN.dat, Private.dat, DLO/*.kzd.
void schreibeDatendateien(const QString& basis);
// KZData/Ton/*.wst.
void schreibeToene(const QString& tonOrdner);
// KZData/Gra: buttons, headers, decorations, the two cursor files.
void schreibeGrafik(const QString& graOrdner);
// The pictures of the window designs, with a copy of every Gra picture.
void schreibeDesign(const QString& designOrdner, const QString& graOrdner);
// KZData/Web/*.html, after the data files: the pages show the shipped Private.dat and DLO sample.
void schreibeWebseiten(const QString& basis);
// A contact sheet of the pictures of one folder.
void schreibeKontaktbogen(const QString& ordner, const QString& titel, const QString& zielDatei);
// The contact sheet's file for a folder of the tree (relative path like "KZKarten/Tiere").
QString kontaktbogenName(const QString& zielOrdner, const QString& relativ);
// The picture folders written by separate worker processes: their number, and one of them.
int anzahlKartenOrdner();
void schreibeKartenOrdner(int index, const QString& basis, const QString& kontaktOrdner);

}
