/*
 * Reads and writes the item files made of items separated by commas and line ends. SeqLeser
 * decodes the whole file from Cp1252 once, then hands out one item per call from m_pos, whether
 * quoted or bare. SeqSchreiber puts each item on its own CRLF-ended line in m_puffer, as a quoted
 * text or a number. Nothing reaches the disk until schliesse or schliesseStattBeschaedigter is
 * called, and each of them writes the whole buffer as one file.
 */
#include "SeqDatei.h"

#include "Cp1252.h"
#include "GanzeDatei.h"
#include "LaufzeitFehler.h"
#include "Lesen.h"
#include "Pfade.h"

namespace {
bool istBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool istZeilenende(QChar c) { return c == u'\r' || c == u'\n'; }
}

SeqLeser::SeqLeser(const QString& pfad)
{
    m_text = Cp1252::dekodiere(Lesen::alles(Pfade::finde(pfad)));
}

SeqLeser SeqLeser::ausBytes(const QByteArray& bytes)
{
    SeqLeser leser;
    leser.m_text = Cp1252::dekodiere(bytes);
    return leser;
}

bool SeqLeser::amEnde() const
{
    // True when only blanks and line ends remain, so a file ending in "\r\n\r\n" counts as
    // finished.
    for (qsizetype i = m_pos; i < m_text.size(); ++i)
        if (!istBlank(m_text[i]) && !istZeilenende(m_text[i]))
            return false;
    return true;
}

QString SeqLeser::rohesElement(bool& warZitiert)
{
    warZitiert = false;
    while (m_pos < m_text.size() && istBlank(m_text[m_pos]))
        ++m_pos;
    // An item may start on the next line when the last one ended with its line.
    if (m_pos >= m_text.size())
        throw LaufzeitFehler(QStringLiteral("Lesen nach Dateiende"));

    QString wert;
    if (m_text[m_pos] == u'"') {
        warZitiert = true;
        // With no closing quote, the rest of the text is the item, line ends included, and the
        // reader stands at the end.
        const qsizetype ende = m_text.indexOf(u'"', m_pos + 1);
        if (ende < 0) {
            wert = m_text.mid(m_pos + 1);
            m_pos = m_text.size();
            return wert;
        }
        // For the text `"ab"x,5`, the item is "ab"; the x is skipped and the next item is 5.
        wert = m_text.mid(m_pos + 1, ende - m_pos - 1);
        m_pos = ende + 1;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !istZeilenende(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !istZeilenende(m_text[m_pos]))
            ++m_pos;
        wert = m_text.mid(start, m_pos - start);
        // Leading blanks were skipped above, so " 12 ," gives "12".
        while (!wert.isEmpty() && istBlank(wert.back()))
            wert.chop(1);
    }
    // Consume the delimiter: a comma, or one line end (CR LF, LF or a lone CR).
    if (m_pos < m_text.size()) {
        if (m_text[m_pos] == u',') {
            ++m_pos;
        } else if (m_text[m_pos] == u'\r') {
            ++m_pos;
            // Only one line end is consumed, so an empty line that follows reads as one empty
            // item.
            if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
                ++m_pos;
        } else if (m_text[m_pos] == u'\n') {
            ++m_pos;
        }
    }
    return wert;
}

QString SeqLeser::leseText()
{
    bool zitiert = false;
    return rohesElement(zitiert);
}

int SeqLeser::leseZahl()
{
    bool zitiert = false;
    const QString wert = rohesElement(zitiert).trimmed();
    // An empty item reads as 0 rather than failing.
    if (wert.isEmpty())
        return 0;
    bool ok = false;
    const long long zahl = wert.toLongLong(&ok);
    if (!ok)
        throw LaufzeitFehler(QStringLiteral("Keine Zahl: ") + wert);
    // Only the 16-bit signed range is accepted: "40000" raises an overflow error, while "-32768"
    // passes.
    if (zahl < -32768 || zahl > 32767)
        throw LaufzeitFehler(QStringLiteral("Überlauf: ") + wert);
    return static_cast<int>(zahl);
}

SeqSchreiber::SeqSchreiber(const QString& pfad)
    : m_pfad(Pfade::finde(pfad))
{
}

SeqSchreiber SeqSchreiber::genau(const QString& pfad)
{
    SeqSchreiber schreiber(QString{});
    // Unlike the constructor, genau skips finde: the path is taken as written, with no letter-case
    // matching.
    schreiber.m_pfad = Pfade::normal(pfad);
    return schreiber;
}

QString SeqSchreiber::speicherbar(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        // The reader ends a quoted item at the next quote, so a quote inside the text is stored as
        // an apostrophe. Characters Cp1252 cannot hold become '?'.
        if (c == u'"') {
            ergebnis += u'\'';
            continue;
        }
        ergebnis += Cp1252::kodierbar(c) ? c : QChar(u'?');
    }
    return ergebnis;
}

void SeqSchreiber::schreibeText(const QString& text)
{
    m_puffer += '"';
    m_puffer += Cp1252::kodiere(speicherbar(text));
    m_puffer += "\"\r\n";
}

void SeqSchreiber::schreibeZahl(int zahl)
{
    m_puffer += QByteArray::number(zahl);
    m_puffer += "\r\n";
}

void SeqSchreiber::schliesse()
{
    GanzeDatei::schreibe(m_pfad, m_puffer);
}

void SeqSchreiber::schliesseStattBeschaedigter()
{
    GanzeDatei::ersetzeBeschaedigte(m_pfad, m_puffer);
}
