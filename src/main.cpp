/*
 * Starts the game: process setup before QApplication exists, then fonts (exit code 1 if they
 * fail), the program's folder, and the main window in the event loop.
 */
#include "game/A1_Main.h"
#include "shared/Prozess.h"
#include "shared/Schriften.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    RichteProzessEin();
    QApplication app(argc, argv);
    if (!RichteSchriftenEin())
        return 1;
    BetreteSpielordner(QCoreApplication::applicationDirPath());
    A1_Main hauptfenster;
    hauptfenster.show();
    return app.exec();
}
