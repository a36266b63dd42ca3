#include "shared/basis/LaufzeitFehler.h"
#include "shared/basis/SeqDatei.h"
#include "TestHilfe.h"

#include <QFile>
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
        s.schreibeText(QString());
        s.schreibeText(QStringLiteral(" "));
        s.schreibeZahl(-10);
        s.schreibeZahl(32767);
        s.schliesse();
    }
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\"Kopf\"\r\n\"J\xfcrgen \x80\"\r\n\"\"\r\n\" \"\r\n-10\r\n32767\r\n"));

    SeqLeser l(pfad);
    EXPECT_EQ(l.leseText(), QStringLiteral("Kopf"));
    EXPECT_EQ(l.leseText(), QString::fromUtf8("Jürgen €"));
    EXPECT_EQ(l.leseText(), QString());
    EXPECT_EQ(l.leseText(), QStringLiteral(" "));
    EXPECT_EQ(l.leseZahl(), -10);
    EXPECT_EQ(l.leseZahl(), 32767);
    EXPECT_TRUE(l.amEnde());
    EXPECT_THROW(l.leseText(), LaufzeitFehler);
}

TEST(SeqDatei, ReadsItemsByTheDelimiterRules)
{
    auto l = SeqLeser::ausBytes(QByteArray("  \"a,b\"  ,  12 ,x y  \n\"c\"\n7"));
    EXPECT_EQ(l.leseText(), QStringLiteral("a,b"));
    EXPECT_EQ(l.leseZahl(), 12);
    EXPECT_EQ(l.leseText(), QStringLiteral("x y"));
    EXPECT_EQ(l.leseText(), QStringLiteral("c"));
    EXPECT_EQ(l.leseZahl(), 7);
    EXPECT_THROW(l.leseZahl(), LaufzeitFehler);
}

TEST(SeqDatei, NumbersOutOf16BitRangeOrNotNumbersAreErrors)
{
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
    EXPECT_THROW(SeqSchreiber(ordner.filePath(QStringLiteral("fehlt/x.dat"))), LaufzeitFehler);
}
