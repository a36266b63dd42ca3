#pragma once
#include "TestHilfe.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Opens the window modally, runs the steps while it shows, then clicks its exit control; the
// window must be gone when the modal call returns.
template <typename Fenster>
void Bediene(Fenster& fenster, QWidget* ausgang, const std::function<void()>& schritte = {})
{
    bool gezeigt = false;
    BeantworteModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &fenster);
        gezeigt = true;
        if (schritte)
            schritte();
        QTest::mouseClick(ausgang, Qt::LeftButton);
    });
    fenster.zeige();
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(fenster.isVisible());
}

// The five language codes in their order, and codes that are none of them.
inline const QString Sprachcodes[5] = {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("S"),
                                       QStringLiteral("F"), QStringLiteral("NL")};
inline const QString AndereCodes[3] = {QStringLiteral("nl"), QString(), QStringLiteral("X")};

// Position of a code among the five; -1 for any other.
inline int SprachNummer(const QString& sprache)
{
    for (int i = 0; i < 5; ++i)
        if (sprache == Sprachcodes[i])
            return i;
    return -1;
}

// The five codes and the others, for a test run once per code.
inline std::vector<QString> AlleSprachfaelle()
{
    std::vector<QString> codes(std::begin(Sprachcodes), std::end(Sprachcodes));
    codes.insert(codes.end(), std::begin(AndereCodes), std::end(AndereCodes));
    return codes;
}

// A test name for a code: "D", "klein_nl", "leer".
inline std::string SprachfallName(const ::testing::TestParamInfo<QString>& info)
{
    if (info.param.isEmpty())
        return "leer";
    return info.param == info.param.toLower() ? "klein_" + info.param.toStdString() : info.param.toStdString();
}
