#pragma once
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

// A fresh copy of the generated data tree in a temporary folder, the current directory set to
// it, the shared state reset and its folders built. Each test that writes files gets its own.
class Datenbaum {
public:
    Datenbaum();
    ~Datenbaum();
    QString basis() const;                      // ends in "/"
    QString datei(const QString& relativ) const; // basis() + relativ
    // Writes bytes to a file of the tree (creating folders); CR LF is the caller's business.
    void schreibe(const QString& relativ, const QByteArray& inhalt) const;

private:
    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_alterOrdner;
};

// Answers the next modal window from the event loop: waits until
// QApplication::activeModalWidget() is a window other than `ausser`, then calls aktion on it.
// A watchdog fails the test and closes every modal window after `zeitMs`, so that nothing hangs.
void BeantworteModal(std::function<void(QWidget*)> aktion, int zeitMs = 10000, QWidget* ausser = nullptr);

// Fails and closes any modal window that appears while it lives and that `erwartet` does not
// accept, so that a window that must not open cannot hang the test either.
class Wache {
public:
    explicit Wache(std::function<bool(QWidget*)> erwartet = [](QWidget*) { return false; });

private:
    std::function<bool(QWidget*)> m_erwartet;
    QTimer m_uhr;
};

// A mouse move without a button at a point of a widget (its centre by default), delivered as the
// window system would: to the widget, and on to its parents while none takes it.
void BewegeMaus(QWidget* w, QPoint wo);
void BewegeMaus(QWidget* w);

// A double click with the left button as the window system delivers it: press, release, and a
// second press and release close enough in time, which Qt turns into a double-click event. (The
// widget overload of QTest::mouseDClick sends the double-click event alone.) `stelle` is in the
// widget's coordinates; by default its centre. The widget must be shown.
void Doppelklick(QWidget* w, QPoint stelle = QPoint(-1, -1));

// Byte helpers for fixture files: items joined by CR LF.
QByteArray Cp1252Zeilen(const QStringList& zeilen);
