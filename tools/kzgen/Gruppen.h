#pragma once
// The picture groups the generator ships: standard groups, the private group and the sample
// downloaded group.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace kzgen {

enum class Motiv { Emoji, Zahlen, Formen, Buchstaben };

struct Gruppe {
    QString ordner;                   // folder name under KZKarten, PRI or DLO
    int format = 0;                   // format class 0..3
    int joker = 1;                    // number of Joker pictures J01..
    int farbton = 0;                  // the group's hue
    Motiv motiv = Motiv::Emoji;
    QStringList emoji;                // the card pictures (Motiv::Emoji)
    int bilder = 0;                   // number of card pictures K0001..
    std::array<QString, 5> titel;     // de, en, es, fr, nl
    std::array<QString, 5> inhalt;
};

// The language suffixes in the order of the titles above.
inline const std::array<QString, 5> kSprachen = {QStringLiteral("de"), QStringLiteral("en"),
                                                 QStringLiteral("es"), QStringLiteral("fr"),
                                                 QStringLiteral("nl")};

const std::vector<Gruppe>& StandardGruppen();
const Gruppe& PrivatGruppe();
const Gruppe& BeispielGruppe();   // the sample under DLO

}
