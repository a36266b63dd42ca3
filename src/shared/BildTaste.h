#pragma once
#include "BildLabel.h"

// A picture button: 50 x 50 pixels; mouse down loads its pressed picture and the grabbing-hand
// pointer, mouse move the open-hand pointer, mouse up its normal picture and the open hand.
// Every file is read from GraPfad at the moment it is needed. Until the first mouse event it
// shows its design picture (the normal file's look) and the pointing-hand pointer.
class BildTaste : public BildLabel {
    Q_OBJECT
public:
    // gedrueckt / normal: file names in GraPfad; an empty name means no picture change there.
    BildTaste(QWidget* eltern, const QString& gedrueckt, const QString& normal);

    void setzeBilder(const QString& gedrueckt, const QString& normal);
    // A button without a pointer of its own in its design shows the window's pointer throughout.
    void setzeEigenerCursor(bool eigener);
    // Pointer file loaded on mouse move and mouse up (the open hand, unless a window says otherwise).
    void setzeHoverCursor(const QString& datei);
    void setzeDruckCursor(const QString& datei);
    // Switch off the automatic look, for buttons whose handlers do it all themselves.
    void setzeAutomatik(bool an);

    static constexpr const char* CursorGedrueckt = "X_Greifhand_re3.ico";
    static constexpr const char* CursorHover = "X_Greifhand_re2.ico";

private:
    void beiMouseDown();
    void beiMouseMove();
    void beiMouseUp();
    void ladeTastenCursor(const QString& datei);

    QString m_gedrueckt, m_normal;
    QString m_hoverCursor = CursorHover;
    QString m_druckCursor = CursorGedrueckt;
    bool m_eigenerCursor = true;
    bool m_automatik = true;
};
