// Contact sheets: one PNG per picture folder, every picture at its own size (large ones scaled
// down) with its file name, so a reviewer sees the whole tree at a glance.
#include "Teile.h"

#include "Zeichnen.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

namespace kzgen {


// Lays the folder's pictures out in a grid of ten columns, each cell 130 by 162 pixels with 129
// for the picture and two text lines below it, under a title with the file count. An empty folder
// writes no file.
void schreibeKontaktbogen(const QString& ordner, const QString& titel, const QString& zielDatei)
{
    QStringList dateien = QDir(ordner).entryList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.ico")}, QDir::Files, QDir::Name);
    if (dateien.isEmpty())
        return;
    const int zelleB = 130, zelleH = 162, spalten = 10, bildH = 129;
    // Rounds up: 23 files give (23 + 9) / 10 = 3 rows.
    const int zeilen = int((dateien.size() + spalten - 1) / spalten);
    // 20 pixels of margin across, and 50 above for the title band, since the first row starts at y
    // 44.
    QImage blatt = leeresBild(spalten * zelleB + 20, zeilen * zelleH + 50, QColor(250, 250, 250));
    QPainter p(&blatt);
    bereite(p);
    QFont f = Schrift::Eigene(Schrift::Sans);
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(10, 8, blatt.width() - 20, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1  (%2 files)").arg(titel).arg(dateien.size()));
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    for (int i = 0; i < dateien.size(); ++i) {
        // A file that fails to load leaves its cell empty but still gets its name and a size line
        // of 0 x 0.
        const QImage bild(ordner + QLatin1Char('/') + dateien[i]);
        const int x = 10 + (i % spalten) * zelleB, y = 44 + (i / spalten) * zelleH;
        if (!bild.isNull()) {
            QSizeF g = bild.size();
            // Only pictures wider than 124 or taller than 129 pixels are shrunk, keeping their
            // proportions; smaller ones keep their own size, centred in the cell.
            if (g.width() > zelleB - 6 || g.height() > bildH)
                g.scale(zelleB - 6, bildH, Qt::KeepAspectRatio);
            const QRectF ziel(x + (zelleB - g.width()) / 2, y + (bildH - g.height()) / 2, g.width(), g.height());
            // A checkerboard shows where a picture is transparent.
            if (bild.hasAlphaChannel())
                for (int cy = 0; cy < int(ziel.height()); cy += 4)
                    for (int cx = 0; cx < int(ziel.width()); cx += 4)
                        p.fillRect(QRectF(ziel.x() + cx, ziel.y() + cy, 4, 4),
                                   ((cx + cy) / 4) % 2 ? QColor(200, 200, 200) : Qt::white);
            p.drawImage(ziel, bild);
            p.setPen(QColor(170, 170, 170));
            p.setBrush(Qt::NoBrush);
            // Growing the rectangle by half a pixel puts the grey outline just outside the
            // picture.
            p.drawRect(ziel.adjusted(-0.5, -0.5, 0.5, 0.5));
        }
        p.setPen(Qt::black);
        const QFontMetrics fm(p.font());
        p.drawText(QRect(x, y + bildH + 2, zelleB - 4, 14), Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(dateien[i], Qt::ElideMiddle, zelleB - 6));
        p.drawText(QRect(x, y + bildH + 15, zelleB - 4, 14), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("%1 x %2").arg(bild.width()).arg(bild.height()));
    }
    p.end();
    speichere(blatt, zielDatei);
}

QString kontaktbogenName(const QString& zielOrdner, const QString& relativ)
{
    // "KZKarten/Tiere" gives <zielOrdner>/contact_KZKarten_Tiere.png; the copy leaves relativ
    // unchanged.
    return zielOrdner + QStringLiteral("/contact_") + QString(relativ).replace(QLatin1Char('/'), QLatin1Char('_'))
         + QStringLiteral(".png");
}

}
