/*
 * Maps a language code (D, E, S, F, NL) to its position and uses that position to pick one of five
 * texts, with a German fallback and a form that joins them all.
 */
#include "Sprachtext.h"

#include <QStringList>

int SprachIndex(const QString& sprache)
{
    // The order here sets the index shared with the suffixes and the texts: "F" gives 3, hence
    // "_fr". The match is exact, so "de" gives -1.
    static const std::array<QString, 5> codes = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("S"),
                                                 QStringLiteral("F"), QStringLiteral("NL")};
    for (int i = 0; i < 5; ++i)
        if (sprache == codes[static_cast<size_t>(i)])
            return i;
    return -1;
}

QString SprachSuffix(const QString& sprache)
{
    static const std::array<const char*, 5> suffixe = {"_de", "_en", "_es", "_fr", "_nl"};
    const int i = SprachIndex(sprache);
    return i < 0 ? QString() : QString::fromLatin1(suffixe[static_cast<size_t>(i)]);
}

QString NachSprache(const QString& sprache, const FuenfTexte& texte)
{
    const int i = SprachIndex(sprache);
    // An unknown code or a null text both yield an empty string.
    if (i < 0 || !texte[static_cast<size_t>(i)])
        return {};
    return QString::fromUtf8(texte[static_cast<size_t>(i)]);
}

QString NachSpracheSonstDeutsch(const QString& sprache, const FuenfTexte& texte)
{
    // Only an unknown code falls back to German; a known code whose text is null still gives an
    // empty string.
    return NachSprache(SprachIndex(sprache) < 0 ? QStringLiteral("D") : sprache, texte);
}

QString InAllenSprachen(const FuenfTexte& texte)
{
    QStringList teile;
    // Null texts are skipped, so no empty part appears between the separators.
    for (const char* text : texte)
        if (text)
            teile << QString::fromUtf8(text);
    return teile.join(QStringLiteral(" / "));
}
