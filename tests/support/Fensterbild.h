#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

class QWidget;

// The folder the tests leave their pictures in for a reviewer: build/screenshots, or the folder
// the environment variable names (for a test that runs other tests and compares their pictures).
QString Screenshotordner();
inline constexpr const char* ScreenshotordnerVariable = "KAZUMBO_SCREENSHOTS";

// Every text of the window's labels, frame captions, buttons, entry boxes and text-showing
// picture controls that cannot be read whole or sits wrong: one that does not fit into its control
// or is cut off by a parent, one that a control drawn over it hides in part, one that runs over the
// edge of a picture or rule under it, one whose colour hardly stands out from its ground, every
// pair of texts drawn over each other, a line break of the text that is not shown or a line of
// its own that wraps, a paragraph that runs into the text above or below it, two texts of one row
// that are not on one line of text, and a letter drawn into a picture that touches the edge of
// the ground it stands on (as far as the picture records its text). One line per finding, empty
// when every text shows whole. A text hidden whole, as the table under the start frame, or of
// blanks only is not on show.
QStringList TexteOhnePlatz(const QWidget* fenster);

// Brings a shown window into the state in which a user sees it once it has come up, however long
// the machine takes meanwhile: what it has posted to itself delivered (layouts, deferred changes),
// the window active, and the focus where the window puts it, with its focus frame and caret.
// Fails the test when the window does not get there. A window not shown is left as it is.
void LassFensterAnkommen(const QWidget* fenster);

// Saves the window's picture as <name>.png in the screenshots folder and returns it, taken once the
// window has come up (LassFensterAnkommen), after checking
// what the picture of every window must show: the window's size, more than a plain background,
// and the sunken edge above all of the window's controls.
// A window designed without the sunken edge (dickerRand false) must have none.
QImage Fensterfoto(const QWidget* fenster, const QString& name, bool dickerRand = true);

// Fensterfoto, and fails the test for every text of the window that does not show whole.
QImage Bildschirmfoto(const QWidget* fenster, const QString& name, bool dickerRand = true);

// Checks the sunken edge in a picture of a whole window, at the corners and the middle of each
// side: the outer line dark grey at the top and left and white at the bottom and right, the inner
// line darker at the top and left. Nothing of the window's controls may lie on it.
void PruefeDickenRand(const QImage& bild);

// Fails the test unless the window's picture shows the control as it draws itself wherever the
// window's design lays nothing above it, and unless that is most of the control.
void PruefeSichtbar(const QImage& foto, const QWidget* fenster, const QWidget* steuerelement);

// A window of the program, built and brought into the state in which a test checks and
// pictures it; tests run each one in the five languages and an unknown code.
struct Fensterfall {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> oeffne;
    bool dickerRand = true;  // whether the window has the sunken edge
};
void PrintTo(const Fensterfall& fall, std::ostream* aus);

using FensterUndSprache = std::tuple<Fensterfall, QString>;

// The cases of a table: each window in the five languages and an unknown code.
::testing::internal::ParamGenerator<FensterUndSprache> InAllenSprachen(const std::vector<Fensterfall>& fenster);

// A case's name, for the test and its picture: "kartenzahl_NL".
std::string FensterfallName(const ::testing::TestParamInfo<FensterUndSprache>& info);

// Opens the case's window in the language already in force, fails the test for every text
// that does not show whole and leaves the window's picture.
void PruefeFenster(const FensterUndSprache& fall);
