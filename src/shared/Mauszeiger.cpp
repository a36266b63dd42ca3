/*
 * Keeps one screen-wide pointer state: each call first removes every stacked override cursor, then
 * sets the hourglass only for 11.
 */
#include "Mauszeiger.h"

#include <QApplication>
#include <QCursor>

namespace {
int g_art = 0;
}

void Mauszeiger(int art)
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    g_art = art == 11 ? 11 : 0;
    if (g_art == 11)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int AktuellerMauszeiger()
{
    return g_art;
}
