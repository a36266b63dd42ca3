#pragma once
#include "shared/Routinen.h"

#include <QLockFile>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The largest picture file the game reads: a phone's photo fits with a wide margin; a picture one
// byte larger is one that cannot be shown, and is not read.
inline constexpr qint64 BildGrenze = qint64(32) << 20;
// The largest sound, font or other file the game reads whole, whose kind has no limit of its own.
inline constexpr qint64 SonstGrenze = qint64(64) << 20;

// A data tree of the test's own in a temporary folder, the current directory set to it, the shared
// state reset and its folders built. It shares the generated tree rather than copying it: the
// files the program writes (those directly in the base folder and in KZData) are copies, every
// other file is a hard link to the generated one. A test may create, replace, rename and remove
// any file of its tree; removing a link leaves the generated file. Only a file changed in place
// would change the generated one: schreibe() replaces a file instead, and a tree that finds one of
// its shared files changed when it ends fails the test. Where the file system cannot link, the
// tree is a plain copy.
class Datenbaum {
public:
    Datenbaum();
    // A tree made from another folder than the generated tree (for the tests of this class).
    explicit Datenbaum(const QString& quelle);
    // A tree of the generated one in the temporary folder's folder `name`, for a test whose window
    // pictures show the tree's path: they are then the same in every run. One tree of a name lives
    // at a time, in all processes: another waits until it ends. What a run that broke off left
    // there is cleared first; the folder goes when the tree ends.
    struct FesterOrt {
        QString name;
    };
    explicit Datenbaum(const FesterOrt& ort);
    ~Datenbaum();
    Datenbaum(const Datenbaum&) = delete;
    Datenbaum& operator=(const Datenbaum&) = delete;
    QString basis() const;                      // ends in "/"
    QString datei(const QString& relativ) const; // basis() + relativ
    // Writes bytes to a file of the tree as a new file (creating folders); CR LF is the caller's
    // business.
    void schreibe(const QString& relativ, const QByteArray& inhalt) const;

private:
    Datenbaum(const QString& quelle, const QString& ort);
    std::unique_ptr<QLockFile> m_sperre;      // a tree at a fixed place only
    std::unique_ptr<QTemporaryDir> m_ordner;  // else its temporary folder
    QString m_pfad;
    QString m_alterOrdner;
    qint64 m_angelegtNs = 0;  // file times from here on are changes made while the tree lived
};

// Answers the next modal window from the event loop: waits until
// QApplication::activeModalWidget() is a window other than `ausser`, then calls aktion on it.
// A watchdog fails the test and closes every modal window after `zeitMs`, so that nothing hangs.
void BeantworteModal(std::function<void(QWidget*)> aktion, int zeitMs = 10000, QWidget* ausser = nullptr);

// Gives the running game up for the picture-group window, which reads the tables again, and leaves
// that window: the question answered Yes, the chooser closed with its exit button.
class A1_Main;
void GibSpielAufFuerBilderwahl(A1_Main& fenster);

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

// The bytes of a file; for a file that cannot be read, a marker naming it, so that two files that
// are both missing never compare equal.
QByteArray DateiInhalt(const QString& pfad);

// Writes bytes to a file, making its folders, in place: for files outside a Datenbaum (inside one,
// Datenbaum::schreibe keeps the generated tree as it is). Fails the test unless all is written.
void LegeDatei(const QString& pfad, const QByteArray& bytes);

// The most pairs a deck of the deck table holds: a picture group needs a picture for each, or a
// deck would show one picture on two pairs.
int GroesstePaarzahl();

// The window services of the code under test, caught while it lives: the messages it shows, the
// information pages it opens and its requests to end the program are recorded instead of acted
// on. The services in force before are put back when it ends, however the test ends: a failed
// assertion leaves no hook behind for the tests after it. A test may set other services meanwhile
// (a window sets its own when it is made).
class GefangeneDienste {
public:
    GefangeneDienste();
    ~GefangeneDienste();
    GefangeneDienste(const GefangeneDienste&) = delete;
    GefangeneDienste& operator=(const GefangeneDienste&) = delete;
    QStringList meldungen;
    QList<int> infoSeiten;
    int beendet = 0;

private:
    FensterDienste m_alt;
};

// An environment variable set for as long as it lives (unset for none), then put back.
class Umgebung {
public:
    Umgebung(const char* name, const std::optional<QByteArray>& wert);
    ~Umgebung();
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;
    void setze(const std::optional<QByteArray>& wert) const;

private:
    const char* m_name;
    QByteArray m_alt;
    bool m_gesetzt;
};

// While it lives, the picture store counts a file as left alone as soon as the clock has passed its
// last change (not two seconds after it), and judges it by its file times alone.
struct KurzesZeitRaster {
    KurzesZeitRaster();
    ~KurzesZeitRaster();
    KurzesZeitRaster(const KurzesZeitRaster&) = delete;
    KurzesZeitRaster& operator=(const KurzesZeitRaster&) = delete;

private:
    std::chrono::nanoseconds m_alt;
};

// Waits until the clock that file times come from has passed the file's last change (a tick of it
// at most).
void WarteBisNach(const QString& pfad);

// A picture like a family's photo for the tests of pictures larger than they are shown: soft
// gradients under fine stripes and rings, whose detail a picture decoded too small loses; with a
// `nummer`, a patch of a colour of its own in its top left corner tells it from the others.
class QImage;
QImage Fotomuster(QSize groesse, int nummer = 0);
// The picture as the bytes of a JPEG file (baseline, as a camera writes it).
QByteArray AlsJpeg(const QImage& bild);
// The same saved progressive, as many pictures of the web are.
QByteArray AlsProgressivesJpeg(const QImage& bild);
// The JPEG with an orientation tag (EXIF, 1 to 8) that tells how its picture is to be turned to be
// upright: 6 a quarter turn clockwise, 8 anticlockwise, 3 a half turn; as a phone stores a
// portrait photo on its side.
QByteArray MitAusrichtung(const QByteArray& jpeg, int ausrichtung);
// How far two pictures of one size differ: the mean difference of their colour channels, 0 .. 255.
double MittlereAbweichung(const QImage& a, const QImage& b);
// A size of a widget in device pixels at the DPI in force.
QSize Geraetepixel(const QWidget* w, QSize groesse);
// How far what a picture control shows, as it draws itself, is from the whole picture of its file
// scaled smoothly to the control: under 4 for a photo decoded at the control's size; some 5 for the
// whole photo scaled coarsely, some 9 for one decoded at half the size and scaled up.
class BildLabel;
double AbweichungVomGanzenBild(BildLabel* b);
