#include "Webzeuge.h"
#include "shared/Programmordner.h"
#include "shared/Prozess.h"
#include "shared/Schriften.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Windows open on an offscreen screen large enough for the largest card table.
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    if (plattform.isEmpty() || plattform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KAZUMBO_SCREEN_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    // The process as the program sets it up: the windows' sizes, the heaps, the font configuration
    // read in the background (RichteSchriftenEin waits for it).
    RichteProzessEin();
    QApplication app(argc, argv);
    // The tests lie in a folder of their own; the program's files lie beside the build's program.
    SetzeProgrammOrdner(QStringLiteral(KAZUMBO_BUILD_DIR));
    // The windows draw with the game's own fonts, as in the program.
    if (!RichteSchriftenEin())
        return 1;
    // The caret of an entry box stands still: a blinking one is caught on or off by a window's
    // picture depending on how long the machine took to get there.
    QApplication::setCursorFlashTime(0);
    // No test starts a browser.
    Browserwache::Einrichten();
    return RUN_ALL_TESTS();
}
