#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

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
