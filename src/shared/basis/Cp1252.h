#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

// The Windows-1252 code page of the data files, as Qt's converter of that name reads and writes it:
// Latin-1 with 27 other characters at 0x80 .. 0x9F; the five bytes there that the code page leaves
// free stand for the control characters of the same number. Kept here because Qt's converter
// brings the whole ICU conversion data into memory for these 256 characters.
namespace Cp1252 {
QString dekodiere(const QByteArray& bytes);
// Whether the code page holds the character.
bool kodierbar(QChar zeichen);
// Characters the code page does not hold become '?'.
QByteArray kodiere(const QString& text);
}
