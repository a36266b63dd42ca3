#pragma once
#include "Sprachfaelle.h"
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

// Position of a code among the five; -1 for any other.
inline int SprachNummer(const QString& sprache)
{
    for (int i = 0; i < 5; ++i)
        if (sprache == Sprachcodes[i])
            return i;
    return -1;
}
