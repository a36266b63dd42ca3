#include "game/A1_Main.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    A1_Main hauptfenster;
    hauptfenster.show();
    return app.exec();
}
