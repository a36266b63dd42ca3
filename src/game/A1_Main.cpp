#include "A1_Main.h"

A1_Main::A1_Main(QWidget* eltern)
    : QWidget(eltern)
{
    setWindowTitle(QStringLiteral("Kazumbo Plus"));
    resize(880, 544);
}
