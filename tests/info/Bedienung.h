#pragma once
#include "TestHilfe.h"

#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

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
