/*
 * Writes solid-coloured PNG pictures into the test data tree and sizes them so a test can tell
 * which file a window loaded. Schreibe renders one picture in memory and hands the bytes to the
 * tree. The other two functions only build paths and sizes and call it. The paths end in .jpg or
 * .ico but hold PNG content.
 */
#include "DeckBilder.h"

#include <QBuffer>
#include <QImage>

namespace DeckBilder {

void Schreibe(const Datenbaum& baum, const QString& relativ, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // The picture is encoded into the byte array through the buffer, so the tree does the file
    // writing.
    bild.save(&puffer, "PNG");
    baum.schreibe(relativ, bytes);
}

void SchreibeGrafik(const Datenbaum& baum)
{
    const QStringList dateien{
        "Lampe_aus.jpg", "Lampe_an.jpg", "OK_N.jpg", "OK_G.jpg", "JaN.jpg", "JaG.jpg", "EXIT_N.jpg",
        "EXIT_G.jpg", "Button09n.jpg", "Button09g.jpg"};
    for (const QString& datei : dateien)
        Schreibe(baum, "KZData/Gra/" + datei, QSize(36, 33));
    for (const char* pfeil : {"01-Li", "05-Li", "10-Li", "01-Re", "05-Re", "10-Re"}) {
        Schreibe(baum, QStringLiteral("KZData/Gra/%1_normal.jpg").arg(pfeil), QSize(50, 50));
        Schreibe(baum, QStringLiteral("KZData/Gra/%1_gedrückt.jpg").arg(pfeil), QSize(50, 50));
    }
    for (const char* suffix : {"_de", "_en", "_es", "_fr", "_nl"}) {
        Schreibe(baum, QStringLiteral("KZData/Gra/Y_Kartenzahl%1.jpg").arg(suffix), QSize(265, 73));
        Schreibe(baum, QStringLiteral("KZData/Gra/Y_Rückseite%1.jpg").arg(suffix), QSize(313, 65));
    }
    // The closed and the open hand differ in size so that a test can tell them apart.
    Schreibe(baum, "KZData/Gra/X_Greifhand_re3.ico", QSize(30, 30));
    Schreibe(baum, "KZData/Gra/X_Greifhand_re2.ico", QSize(32, 32));
}

void SchreibeRuecken(const Datenbaum& baum, int anzahl)
{
    // Back n is n pixels wide and gets a four-digit name, so n 13 gives R0013.jpg at 13 pixels;
    // anzahl below 1 writes nothing.
    for (int n = 1; n <= anzahl; ++n)
        Schreibe(baum, QStringLiteral("KZData/XRn/R%1.jpg").arg(n, 4, 10, QLatin1Char('0')), QSize(n, 20));
}

}
