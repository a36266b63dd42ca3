// Pictures of both choosers in the five languages for a reviewer, with the data tree's own groups;
// every text they show must be readable whole.
#include "Gruppenbaum.h"
#include "TestHilfe.h"

#include "pictures/BilderWahl1.h"
#include "pictures/BilderWahl2.h"
#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Zufall.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString Screenshotordner()
{
    const QString ordner = QDir::cleanPath(QStringLiteral(KAZUMBO_DATA_DIR) + QStringLiteral("/../screenshots"));
    QDir().mkpath(ordner);
    return ordner;
}

// Every visible label shows its whole text inside its own place, and no two texts overlap.
void ErwarteLesbar(const QWidget& fenster)
{
    std::vector<std::pair<QString, QRect>> texte;  // text and where it is drawn in the window
    for (const QLabel* label : fenster.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&fenster) || label->text().isEmpty() || qobject_cast<const BildLabel*>(label))
            continue;
        const QRect platz = label->contentsRect();
        const int umbruch = label->wordWrap() ? Qt::TextWordWrap : 0;
        const QRect noetig = label->fontMetrics().boundingRect(platz, static_cast<int>(label->alignment()) | umbruch,
                                                               label->text());
        EXPECT_TRUE(platz.contains(noetig)) << "cut off: \"" << label->text().toStdString() << "\" needs "
                                            << noetig.width() << " x " << noetig.height() << ", has "
                                            << platz.width() << " x " << platz.height();
        texte.emplace_back(label->text(), noetig.translated(label->pos()));
    }
    for (size_t a = 0; a < texte.size(); ++a)
        for (size_t b = a + 1; b < texte.size(); ++b)
            EXPECT_FALSE(texte[a].second.intersects(texte[b].second))
                << "\"" << texte[a].first.toStdString() << "\" overlaps \"" << texte[b].first.toStdString() << "\"";
}

class Bildschirmfoto : public ::testing::TestWithParam<const char*> {
protected:
    Datenbaum baum;
    void SetUp() override { Gruppenbaum::Sprache(QString::fromLatin1(GetParam())); }
    QString name(const char* fenster) const
    {
        return Screenshotordner() + QStringLiteral("/%1%2.png").arg(QLatin1String(fenster),
                                                                     SprachSuffix(QString::fromLatin1(GetParam())));
    }
};

TEST_P(Bildschirmfoto, BilderWahl1)
{
    Randomize(5);
    BilderWahl1 f;
    f.Form_Load();
    f.show();
    QTest::mouseClick(f.Bild[5], Qt::LeftButton);
    BewegeMaus(f.Bild[5]);
    ASSERT_FALSE(f.Karte->bild().isNull());
    ErwarteLesbar(f);
    EXPECT_TRUE(f.grab().save(name("bilderwahl1")));
}

TEST_P(Bildschirmfoto, BilderWahl2)
{
    Randomize(5);
    LadeStandardGruppen();
    LadePrivatGruppen();
    ASSERT_GT(H().PrivatGruppenZahl, 0);
    BilderWahl2 f;
    f.Form_Load();
    f.show();
    BewegeMaus(f.Bild[1]);
    ASSERT_FALSE(f.Karte->bild().isNull());
    ErwarteLesbar(f);
    EXPECT_TRUE(f.grab().save(name("bilderwahl2")));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, Bildschirmfoto, ::testing::Values("D", "E", "S", "F", "NL"),
                         [](const auto& info) { return std::string(info.param); });

}
