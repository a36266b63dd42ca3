/*
 * Tests the sequential data files. SeqSchreiber writes quoted texts and bare numbers as CRLF-ended
 * lines in code page 1252, and only schliesse() puts the file in place. SeqLeser reads the items
 * back from a file or, through ausBytes, from bytes, and throws LaufzeitFehler for a missing item,
 * a bad number or a missing file. The tests cover the byte layout, the delimiter and line-end
 * rules, the 16-bit number range, characters the format cannot hold, case-insensitive file lookup,
 * and the Cp1252 codec checked against Qt's Windows-1252 converter.
 */
#include "shared/basis/Cp1252.h"
#include "shared/basis/LaufzeitFehler.h"
#include "shared/basis/SeqDatei.h"
#include "TestHilfe.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SeqDatei, RoundTripOfEveryItemKind)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("probe.dat"));
    {
        SeqSchreiber s(pfad);
        s.schreibeText(QStringLiteral("Kopf"));
        s.schreibeText(QString::fromUtf8("Jürgen €"));
        // A null QString is written as an empty quoted item and reads back as an empty string.
        s.schreibeText(QString());
        s.schreibeText(QStringLiteral(" "));
        s.schreibeZahl(-10);
        s.schreibeZahl(32767);
        s.schliesse();
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In code page 1252, ü is 0xFC and € is 0x80; texts are quoted, numbers are bare, and every
    // item ends with CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("\"Kopf\"\r\n\"J\xfcrgen \x80\"\r\n\"\"\r\n\" \"\r\n-10\r\n32767\r\n"));

    SeqLeser l(pfad);
    EXPECT_EQ(l.leseText(), QStringLiteral("Kopf"));
    EXPECT_EQ(l.leseText(), QString::fromUtf8("Jürgen €"));
    EXPECT_EQ(l.leseText(), QString());
    EXPECT_EQ(l.leseText(), QStringLiteral(" "));
    EXPECT_EQ(l.leseZahl(), -10);
    EXPECT_EQ(l.leseZahl(), 32767);
    EXPECT_TRUE(l.amEnde());
    // Once amEnde() is true, any further read throws instead of returning an empty item.
    EXPECT_THROW(l.leseText(), LaufzeitFehler);
}

TEST(SeqDatei, ReadsItemsByTheDelimiterRules)
{
    // A quoted text keeps its comma, spaces around items are dropped, and an unquoted text runs to
    // the next comma or line end with its inner space kept, giving "x y".
    auto l = SeqLeser::ausBytes(QByteArray("  \"a,b\"  ,  12 ,x y  \n\"c\"\n7"));
    EXPECT_EQ(l.leseText(), QStringLiteral("a,b"));
    EXPECT_EQ(l.leseZahl(), 12);
    EXPECT_EQ(l.leseText(), QStringLiteral("x y"));
    EXPECT_EQ(l.leseText(), QStringLiteral("c"));
    EXPECT_EQ(l.leseZahl(), 7);
    // Reading past the last item throws.
    EXPECT_THROW(l.leseZahl(), LaufzeitFehler);
}

TEST(SeqDatei, NumbersOutOf16BitRangeOrNotNumbersAreErrors)
{
    // The valid range is -32768..32767, so 32768 and -32769 are just outside it; a trailing
    // letter, as in "1x", rejects the whole item.
    for (const char* text : {"32768", "-32769", "abc", "1x"}) {
        auto l = SeqLeser::ausBytes(QByteArray(text) + "\r\n");
        EXPECT_THROW(l.leseZahl(), LaufzeitFehler) << text;
    }
}

TEST(SeqDatei, AQuoteInsideATextIsStoredAsAnApostrophe)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("q.dat"));
    SeqSchreiber s(pfad);
    // A double quote would end the quoted item, so the writer stores it as an apostrophe, and the
    // snowman, which code page 1252 lacks, becomes '?'.
    s.schreibeText(QStringLiteral("Ann \"Nan\", 5"));
    s.schreibeText(QString::fromUtf8("Snow☃"));
    s.schliesse();
    SeqLeser l(pfad);
    EXPECT_EQ(l.leseText(), QStringLiteral("Ann 'Nan', 5"));
    EXPECT_EQ(l.leseText(), QStringLiteral("Snow?"));
}

TEST(SeqDatei, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("alt.dat"));
    {
        SeqSchreiber s(pfad);
        s.schreibeText(QStringLiteral("alt"));
        s.schliesse();
    }
    {
        SeqSchreiber s(pfad);
        s.schreibeText(QStringLiteral("neu"));
        // destroyed without schliesse(): nothing replaces the old file
    }
    SeqLeser l(pfad);
    EXPECT_EQ(l.leseText(), QStringLiteral("alt"));
    // A missing folder does not stop the constructor or schreibeText; the failure shows only at
    // schliesse().
    SeqSchreiber ohneOrdner(ordner.filePath(QStringLiteral("fehlt/x.dat")));
    ohneOrdner.schreibeText(QStringLiteral("neu"));
    EXPECT_THROW(ohneOrdner.schliesse(), LaufzeitFehler);
}

TEST(SeqDatei, EveryKindOfLineEndReadsAlike)
{
    // CRLF, LF, a lone CR and commas all separate items alike; 0xF6 is ö in code page 1252.
    const QByteArray faelle[] = {
        QByteArray("\"K\xf6pfe\"\r\n-3\r\n\"\"\r\n"),
        QByteArray("\"K\xf6pfe\"\n-3\n\"\"\n"),
        QByteArray("\"K\xf6pfe\"\r-3\r\"\"\r"),
        QByteArray("\"K\xf6pfe\",-3,\"\""),
    };
    for (const QByteArray& bytes : faelle) {
        auto l = SeqLeser::ausBytes(bytes);
        EXPECT_EQ(l.leseText(), QString::fromUtf8("Köpfe")) << bytes.toStdString();
        EXPECT_EQ(l.leseZahl(), -3) << bytes.toStdString();
        EXPECT_EQ(l.leseText(), QString()) << bytes.toStdString();
        EXPECT_TRUE(l.amEnde()) << bytes.toStdString();
        EXPECT_THROW(l.leseText(), LaufzeitFehler) << bytes.toStdString();
    }
}

TEST(SeqDatei, EmptyUnquotedItemsAndQuotedNumbers)
{
    // An empty unquoted item reads as the number 0, the quoted "7" reads as the number 7, and the
    // empty item before CRLF reads as an empty text. The unclosed quote runs to the end of the
    // data, taking the CRLF and the x with it.
    auto l = SeqLeser::ausBytes("1,,\"7\",\r\n\"open to the end\r\nx");
    EXPECT_EQ(l.leseZahl(), 1);
    EXPECT_EQ(l.leseZahl(), 0);
    EXPECT_EQ(l.leseZahl(), 7);
    EXPECT_EQ(l.leseText(), QString());
    EXPECT_EQ(l.leseText(), QStringLiteral("open to the end\r\nx"));
    EXPECT_THROW(l.leseText(), LaufzeitFehler);
}

TEST(SeqDatei, FilesAreFoundWithoutRegardToLetterCase)
{
    QTemporaryDir ordner;
    const QString echt = ordner.filePath(QStringLiteral("KZ_Start.ini"));
    {
        SeqSchreiber s(echt);
        s.schreibeText(QStringLiteral("eins"));
        s.schliesse();
    }
    // A reader opened under a different letter case finds the existing file.
    EXPECT_EQ(SeqLeser(ordner.filePath(QStringLiteral("kz_start.INI"))).leseText(), QStringLiteral("eins"));
    {
        // Writing under another case replaces the file that is there, it does not add a second.
        SeqSchreiber s(ordner.filePath(QStringLiteral("KZ_START.ini")));
        s.schreibeText(QStringLiteral("zwei"));
        s.schliesse();
    }
    // Only the original spelling remains after the write, and the next check shows it holds the
    // new content.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("KZ_Start.ini")});
    EXPECT_EQ(SeqLeser(echt).leseText(), QStringLiteral("zwei"));
    // A reader for a missing file already throws in its constructor.
    EXPECT_THROW(SeqLeser(ordner.filePath(QStringLiteral("fehlt.dat"))), LaufzeitFehler);
}

// The data files' code page reads and writes every character as Qt's converter of that name does.
TEST(Cp1252, AgreesWithQtsConverterOnEveryByteAndCharacter)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    QStringDecoder dekoder("Windows-1252");
    ASSERT_TRUE(dekoder.isValid());
    // All 256 bytes must decode exactly as Qt decodes them.
    EXPECT_EQ(Cp1252::dekodiere(alle), dekoder(alle));
    int abweichend = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        // A fresh encoder for each character keeps one character's error from carrying over into
        // the next one's check.
        QStringEncoder koder("Windows-1252");
        const QByteArray erwartet = koder(QString(c));
        // Surrogate halves count as not encodable, whatever the converter reports for them.
        const bool kodierbar = !koder.hasError() && !c.isSurrogate();
        if (Cp1252::kodierbar(c) != kodierbar || (kodierbar && Cp1252::kodiere(QString(c)) != erwartet)) {
            ++abweichend;
            ADD_FAILURE() << "U+" << std::hex << u;
            // Stops after eleven mismatches so that a broken table fails without flooding the
            // output.
            if (abweichend > 10)
                break;
        }
    }
    // € encodes to 0x80, and the snowman, which cannot be encoded, becomes '?' between the plain
    // letters.
    EXPECT_EQ(Cp1252::kodiere(QString::fromUtf8("a€☃b")), QByteArray("a\x80?b"));
}
