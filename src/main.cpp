#include "game/A1_Main.h"
#include "shared/Schriften.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    LiesSchriftenVoraus();
    QApplication app(argc, argv);
    A1_Main hauptfenster;
    hauptfenster.show();
    return app.exec();
}
