// Choosing a fixed text by the language code: the five codes exactly as written, and what any
// other code gets.
#include "shared/Sprachtext.h"

#include <gtest/gtest.h>

namespace {
const FuenfTexte Wort{"Karte", "Card", "Naipe", "Carte", "Kaart"};
}

TEST(Sprachtext, EachCodeChoosesItsTextAndSuffix)
{
    struct Fall {
        const char* sprache;
        int index;
        const char* suffix;
        const char* text;  // null: no text
    };
    const Fall faelle[] = {
        {"D", 0, "_de", "Karte"},  {"E", 1, "_en", "Card"}, {"S", 2, "_es", "Naipe"}, {"F", 3, "_fr", "Carte"},
        {"NL", 4, "_nl", "Kaart"}, {"nl", -1, "", nullptr}, {"d", -1, "", nullptr},   {" D", -1, "", nullptr},
        {"X", -1, "", nullptr},    {"", -1, "", nullptr},
    };
    for (const Fall& f : faelle) {
        const QString sprache = QString::fromLatin1(f.sprache);
        EXPECT_EQ(SprachIndex(sprache), f.index) << f.sprache;
        EXPECT_EQ(SprachSuffix(sprache), QString::fromLatin1(f.suffix)) << f.sprache;
        const QString text = NachSprache(sprache, Wort);
        // Another code gets a null text, so that the caller keeps the text of its design.
        EXPECT_EQ(text.isNull(), f.text == nullptr) << f.sprache;
        if (f.text) {
            EXPECT_EQ(text, QString::fromLatin1(f.text)) << f.sprache;
        }
    }
}

TEST(Sprachtext, TextsAreUtf8AndAnEmptyTextIsNotNull)
{
    const FuenfTexte texte{"Pärchen", "", "Gratificación", "Éteignez", nullptr};
    EXPECT_EQ(NachSprache(QStringLiteral("D"), texte), QString::fromUtf8("Pärchen"));
    EXPECT_EQ(NachSprache(QStringLiteral("S"), texte), QString::fromUtf8("Gratificación"));
    EXPECT_EQ(NachSprache(QStringLiteral("F"), texte), QString::fromUtf8("Éteignez"));
    // An empty text is a text: the caller shows it instead of its design text.
    EXPECT_FALSE(NachSprache(QStringLiteral("E"), texte).isNull());
    EXPECT_TRUE(NachSprache(QStringLiteral("E"), texte).isEmpty());
    // No text for this language.
    EXPECT_TRUE(NachSprache(QStringLiteral("NL"), texte).isNull());
}

TEST(Sprachtext, MessagesFallBackOnGerman)
{
    EXPECT_EQ(NachSpracheSonstDeutsch(QStringLiteral("NL"), Wort), QStringLiteral("Kaart"));
    EXPECT_EQ(NachSpracheSonstDeutsch(QStringLiteral("E"), Wort), QStringLiteral("Card"));
    for (const char* sprache : {"X", "", "nl"})
        EXPECT_EQ(NachSpracheSonstDeutsch(QString::fromLatin1(sprache), Wort), QStringLiteral("Karte")) << sprache;
}
