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
