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

// Saves the window's picture as <name>.png in the screenshots folder and returns it, after checking
// what the picture of every window must show: the window's size, more than a plain background,
// and the sunken edge above all of the window's controls.
QImage Fensterfoto(const QWidget* fenster, const QString& name);

// Fensterfoto, and fails the test for every text of the window that does not show whole.
QImage Bildschirmfoto(const QWidget* fenster, const QString& name);

// Checks the sunken edge in a picture of a whole window, at the corners and the middle of each
// side: the outer line dark grey at the top and left and white at the bottom and right, the inner
// line darker at the top and left. Nothing of the window's controls may lie on it.
void PruefeDickenRand(const QImage& bild);

// Fails the test unless the window's picture shows the control as it draws itself wherever the
// window's design lays nothing above it, and unless that is most of the control.
void PruefeSichtbar(const QImage& foto, const QWidget* fenster, const QWidget* steuerelement);
