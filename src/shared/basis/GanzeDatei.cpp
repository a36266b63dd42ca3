#include "GanzeDatei.h"

#include "LaufzeitFehler.h"
#include "Lesen.h"

#include <QSaveFile>
#include <unistd.h>

namespace GanzeDatei {

namespace {
[[noreturn]] void fehler(const QString& pfad, const QString& grund)
{
    throw LaufzeitFehler(QStringLiteral("Datei kann nicht geschrieben werden: ") + pfad + QStringLiteral(" (") +
                         grund + u')');
}
}

void uebernimm(QSaveFile& datei, const QByteArray& inhalt)
{
    // QSaveFile::commit() alone is not enough: when the last flush fails (a full disk), it still
    // renames the short temporary file over the old one. So every byte is written, flushed and
    // synced first, and only a complete new file takes the old one's place.
    const bool geschrieben = datei.write(inhalt) == inhalt.size() && datei.flush() &&
                             datei.error() == QFileDevice::NoError && ::fsync(datei.handle()) == 0;
    if (!geschrieben) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        datei.commit();  // drops the temporary file; the old file is not touched
        fehler(datei.fileName(), grund);
    }
    if (!datei.commit())
        fehler(datei.fileName(), datei.errorString());
}

void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        fehler(pfad, datei.errorString());
    uebernimm(datei, inhalt);
}

void kopiere(const QString& von, const QString& nach)
{
    schreibe(nach, Lesen::alles(von));
}

}
