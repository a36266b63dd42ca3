#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The folder the tests leave their pictures in for a reviewer: build/screenshots.
QString Screenshotordner();

// Every text of the window's labels, frame captions and text-showing picture controls that does
// not fit into its control, and every pair of such texts that are drawn over each other; one line
// per finding, empty when every text shows whole.
QStringList TexteOhnePlatz(const QWidget* fenster);
