#pragma once
#include "QtDruck.h"

#include <QString>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// The five language codes in their order, and codes that are none of them.
inline const QString Sprachcodes[5] = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("S"),
                                       QStringLiteral("F"), QStringLiteral("NL")};
inline const QString AndereCodes[3] = {QStringLiteral("nl"), QString(), QStringLiteral("X")};

// The five codes and the others, for a test run once per code.
inline std::vector<QString> AlleSprachfaelle()
{
    std::vector<QString> codes(std::begin(Sprachcodes), std::end(Sprachcodes));
    codes.insert(codes.end(), std::begin(AndereCodes), std::end(AndereCodes));
    return codes;
}

// The five codes and one unknown code: what a window can show.
inline std::vector<QString> FuenfSprachenUndEineAndere()
{
    std::vector<QString> codes(std::begin(Sprachcodes), std::end(Sprachcodes));
    codes.push_back(QStringLiteral("X"));
    return codes;
}

// A name for a code, for test and picture names: "D", "klein_nl", "leer".
inline std::string SprachfallWort(const QString& code)
{
    if (code.isEmpty())
        return "leer";
    return code == code.toLower() ? "klein_" + code.toStdString() : code.toStdString();
}
inline std::string SprachfallName(const ::testing::TestParamInfo<QString>& info)
{
    return SprachfallWort(info.param);
}
