#include "game/A1_Main.h"
#include "shared/Prozess.h"
#include "shared/Spielordner.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    RichteProzessEin();
    QApplication app(argc, argv);
    // The player's data folder, e.g. ~/.local/share/kazumbo-plus: the game plays there, made and
    // kept up to date from the tree the build or the installation ships.
    QCoreApplication::setApplicationName(QStringLiteral("kazumbo-plus"));
    Spielordner::betrete(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    A1_Main hauptfenster;
    hauptfenster.show();
    return app.exec();
}
