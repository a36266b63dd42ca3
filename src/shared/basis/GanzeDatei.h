#pragma once
#include <QByteArray>
#include <QString>

class QSaveFile;

// Writing a file so that it is replaced only by a complete new one. Every failure is a
// LaufzeitFehler and leaves the old file as it was, byte for byte.
namespace GanzeDatei {
// Writes the bytes into a QSaveFile that is open for writing and replaces the old file with it.
// On a failure the new file is dropped.
void uebernimm(QSaveFile& datei, const QByteArray& inhalt);
// Opens, writes and replaces in one step.
void schreibe(const QString& pfad, const QByteArray& inhalt);
// Copies a file: the target is replaced only by a complete copy.
void kopiere(const QString& von, const QString& nach);
}
