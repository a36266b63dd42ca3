#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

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
