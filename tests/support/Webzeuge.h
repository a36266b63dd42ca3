#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

struct Webseite;

// While it lives, every address that the program hands to the system to show in the browser is
// recorded here instead, and no browser starts.
class Webzeuge : public QObject {
    Q_OBJECT
public:
    Webzeuge();
    ~Webzeuge() override;

    QList<QUrl> adressen;

public slots:
    void oeffne(const QUrl& adresse);
};

// Stands for the browser whenever no Webzeuge lives: an address handed to the system then fails
// the test that handed it, and no browser starts. The test program sets it up once.
class Browserwache : public QObject {
    Q_OBJECT
public:
    static void Einrichten();

public slots:
    void oeffne(const QUrl& adresse);
};

// The page of the generated tree at the page's address, as text; empty when there is none.
QString SeitenHtml(const Webseite& seite);
// The page's title as the page bears it (its <title>): its titles in the languages it is written
// in, joined by " · ".
QString SeitenTitel(const Webseite& seite);

// Fails the test unless `name`, which a window shows in the language `sprache` to name the page,
// holds the page's title in that language (in German for a code of no language), the title the
// page itself bears, and nothing of a file path.
void PruefeSeitenname(const QString& name, const Webseite& seite, const QString& sprache);
