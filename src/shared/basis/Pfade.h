#pragma once
#include <QString>

namespace Pfade {
// Data values use "\" between folders; on this system a path is built with "/".
QString normal(const QString& pfad);
// The file as it is on disk: the exact name first, else each part of the path matched without
// regard to letter case. Returns the normalised path unchanged when nothing is found.
QString finde(const QString& pfad);
bool existiert(const QString& pfad);
// A plain folder or file name taken from a data file: no separator, no "..", no drive, no NUL, not empty.
bool istSchlichterName(const QString& name);
// The current directory by a name that reaches it: its path, or, when the bytes of its path are
// no UTF-8 (a home named in another encoding), which a QString cannot hold, the process's own link
// to it, "/proc/self/cwd".
QString aktuellerOrdner();
}
