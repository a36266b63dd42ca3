#pragma once
#include <QByteArray>
#include <QString>

// Sequential data files: Windows-1252 text, one item per line, strings in double quotes and
// integers bare. Every failure is a LaufzeitFehler.
class SeqLeser {
public:
    // Reads the file (found without regard to letter case); a missing file, and anything but a
    // regular file, is an error.
    explicit SeqLeser(const QString& pfad);
    // Builds a reader over bytes already in memory (tests, or a file read elsewhere).
    static SeqLeser ausBytes(const QByteArray& bytes);

    // The next item as text: a quoted item runs to its closing quote, an unquoted one to the
    // next comma or line end; leading blanks are skipped. Past the last item: error.
    QString leseText();
    // The next item as a 16-bit integer; a value out of range or not a number is an error.
    int leseZahl();
    // True when only blanks and line ends are left.
    bool amEnde() const;

private:
    SeqLeser() = default;
    QString rohesElement(bool& warZitiert);
    QString m_text;
    qsizetype m_pos = 0;
};

class SeqSchreiber {
public:
    // Starts the file anew; nothing on disk changes until schliesse() succeeds. The file is found
    // without regard to letter case, as the reader finds it.
    explicit SeqSchreiber(const QString& pfad);
    // The same for the file at exactly `pfad`, whatever other names differ from it in letter case.
    static SeqSchreiber genau(const QString& pfad);

    // A double quote cannot stand inside a quoted item, so it is stored as an apostrophe;
    // a character the code page lacks becomes "?".
    void schreibeText(const QString& text);
    void schreibeZahl(int zahl);
    // Replaces the old file in one step; a failure leaves it whole and is an error.
    void schliesse();
    // The same in the place of a damaged file, whose bytes stay beside it
    // (GanzeDatei::ersetzeBeschaedigte).
    void schliesseStattBeschaedigter();

    // What the file will hold, for a text: the form schreibeText stores.
    static QString speicherbar(const QString& text);

private:
    QString m_pfad;
    QByteArray m_puffer;
};
