#include "Spielordner.h"

#include "Routinen.h"
#include "basis/GanzeDatei.h"
#include "basis/Lesen.h"
#include "basis/Pfade.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifndef KAZUMBO_INSTALL_DATEN
#define KAZUMBO_INSTALL_DATEN "../share/kazumbo-plus/data"
#endif

namespace Spielordner {

namespace {
bool istBaum(const QString& ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner + QStringLiteral("/KZData")).isDir();
}

QByteArray inhalt(const QString& pfad, bool& lesbar)
{
    QFile datei;
    lesbar = Lesen::oeffne(datei, pfad);
    return lesbar ? datei.readAll() : QByteArray();
}

// The state of a shipped tree as its stamp tells it: the file "<tree>.stamp" beside it, touched
// whenever the tree is made anew. Empty for a tree without a stamp.
QByteArray Stand(const QString& ausgeliefert)
{
    const QFileInfo stempel(ausgeliefert + QStringLiteral(".stamp"));
    if (!stempel.isFile())
        return {};
    return QFileInfo(ausgeliefert).absoluteFilePath().toUtf8() + '\n' +
           QByteArray::number(stempel.lastModified().toMSecsSinceEpoch()) + '\n' + QByteArray::number(stempel.size());
}

// Where the player's folder keeps the state of the tree it was last brought up to date from.
QString StandDatei(const QString& spielordner)
{
    return spielordner + QStringLiteral("/.abgleich");
}
}

bool gehoertDemSpieler(const QString& relativ)
{
    static const QRegularExpression eigene(QStringLiteral(
        R"(^(KZData/KZ_Start\.ini|KZData/skz_names[1-6]\.dat|Private\.dat|PRI/.*|DLO/.*)$)"));
    return eigene.match(relativ).hasMatch();
}

Abgleich gleicheAb(const QString& ausgeliefert, const QString& ziel)
{
    Abgleich abgleich;
    const QDir quelle(ausgeliefert);
    if (!QDir().mkpath(ziel)) {
        abgleich.fehler << ziel;
        return abgleich;
    }
    QDirIterator ordner(ausgeliefert, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (ordner.hasNext())
        QDir().mkpath(ziel + u'/' + quelle.relativeFilePath(ordner.next()));

    QDirIterator dateien(ausgeliefert, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        const QString von = dateien.next();
        const QString relativ = quelle.relativeFilePath(von);
        const QString nach = ziel + u'/' + relativ;
        // A shipped file's bytes, once read to compare them, are the ones written.
        bool quelleLesbar = false;
        QByteArray neu;
        if (gehoertDemSpieler(relativ)) {
            // The player's copy may differ in letter case only; it is the player's all the same.
            if (Pfade::existiert(nach))
                continue;
        } else {
            bool zielLesbar = false;
            neu = inhalt(von, quelleLesbar);
            const QFileInfo alt(nach);
            if (quelleLesbar && alt.isFile() && alt.size() == neu.size() && inhalt(nach, zielLesbar) == neu &&
                zielLesbar)
                continue;
        }
        try {
            if (quelleLesbar)
                GanzeDatei::schreibe(nach, neu);
            else
                GanzeDatei::kopiere(von, nach);
            ++abgleich.kopiert;
        } catch (const std::exception& fehler) {
            abgleich.fehler << relativ + QStringLiteral(": ") + QString::fromUtf8(fehler.what());
        }
    }
    return abgleich;
}

QString ausgelieferterBaum(const QString& programmOrdner)
{
    for (const QString& kandidat : {programmOrdner + QStringLiteral("/data"),
                                    programmOrdner + QStringLiteral("/") + QStringLiteral(KAZUMBO_INSTALL_DATEN)}) {
        if (istBaum(kandidat))
            return QDir::cleanPath(kandidat);
    }
    return {};
}

void betrete(const QString& programmOrdner, const QString& spielordner)
{
    const QString ausgeliefert = ausgelieferterBaum(programmOrdner);
    QString ordner;
    QStringList fehler;
    if (!ausgeliefert.isEmpty()) {
        // Comparing every file of the tree takes longer than the rest of the start: it is done only
        // when the tree has been made anew since the folder was last brought up to date from it.
        const QByteArray stand = Stand(ausgeliefert);
        bool aktuell = false;
        if (!spielordner.isEmpty() && !stand.isEmpty() && istBaum(spielordner))
            aktuell = inhalt(StandDatei(spielordner), aktuell) == stand && aktuell;
        if (!spielordner.isEmpty() && !aktuell) {
            fehler = gleicheAb(ausgeliefert, spielordner).fehler;
            if (fehler.isEmpty() && !stand.isEmpty()) {
                QFile merker(StandDatei(spielordner));
                if (merker.open(QIODevice::WriteOnly))
                    merker.write(stand);
            }
        }
        // Without a player's folder (none known, or it could not be made) the shipped tree is
        // played in.
        ordner = istBaum(spielordner) ? spielordner : ausgeliefert;
    } else if (istBaum(spielordner)) {
        ordner = spielordner;
    }
    if (!ordner.isEmpty())
        QDir::setCurrent(ordner);
    if (!fehler.isEmpty() && Dienste().meldung) {
        // The language is not known before the start settings are read: all five at once.
        const QStringList gezeigt = fehler.mid(0, 5);
        Dienste().meldung(
            QStringLiteral("Der Spielordner konnte nicht ganz aktualisiert werden / The game folder could not be "
                           "brought fully up to date / No se pudo actualizar del todo la carpeta del juego / Le "
                           "dossier du jeu n'a pas pu être entièrement mis à jour / De spelmap kon niet volledig "
                           "worden bijgewerkt\n\n") +
            QDir::toNativeSeparators(spielordner) + u'\n' + gezeigt.join(u'\n') +
            (fehler.size() > gezeigt.size() ? QStringLiteral("\n…") : QString()));
    }
}

}
