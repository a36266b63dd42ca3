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

// The folder the tests leave their pictures in for a reviewer: build/screenshots.
QString Screenshotordner();

// Every text of the window's labels, frame captions and text-showing picture controls that does
// not fit into its control, and every pair of such texts that are drawn over each other; one line
// per finding, empty when every text shows whole.
QStringList TexteOhnePlatz(const QWidget* fenster);

// Fails the test for every text of the window that does not show whole, saves the window's
// picture as <name>.png in the screenshots folder and returns it.
QImage Bildschirmfoto(const QWidget* fenster, const QString& name);

// A window of the program, built and brought into the state in which a test checks and
// pictures it; tests run each one in the five languages and an unknown code.
struct Fensterfall {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> oeffne;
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
