#include "Spiellogik.h"

#include "shared/BildLabel.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Sprachtext.h"
#include "shared/Zufall.h"
#include "shared/basis/Pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <set>
#include <vector>

namespace Spiel {

int GruppenWert(const std::vector<int>& feld, int gruppe)
{
    return gruppe >= 0 && gruppe < static_cast<int>(feld.size()) ? feld[gruppe] : 0;
}

QString GruppenText(const std::vector<QString>& feld, int gruppe)
{
    return gruppe >= 0 && gruppe < static_cast<int>(feld.size()) ? feld[gruppe] : QString();
}

namespace {
// Deck positions that exist in Kartenstapel; the deck table never asks for more than 105.
int StapelGrenze()
{
    Haupt& h = H();
    if (h.Kartenstapel.size() < 111)
        h.Kartenstapel.resize(111, 0);
    return std::min(h.Kartensumme, static_cast<int>(h.Kartenstapel.size()) - 1);
}

void Setze(int position, int wert)
{
    Haupt& h = H();
    if (position >= 1 && position < static_cast<int>(h.Kartenstapel.size()))
        h.Kartenstapel[position] = wert;
}
}

bool DoSetzeKarten(const std::vector<int>& bilder)
{
    Haupt& h = H();
    StapelGrenze();
    const int n = static_cast<int>(bilder.size());
    std::vector<int> pool(static_cast<size_t>(n) + 1);
    auto fuelle = [&] {
        pool[0] = 0;
        std::copy(bilder.begin(), bilder.end(), pool.begin() + 1);
        return n;
    };
    int rest = fuelle();
    const bool genug = n >= h.Paarzahl;
    for (int j = 1; j <= h.Paarzahl; ++j) {
        if (rest == 0)
            rest = fuelle();
        // A group without any picture gives picture 1 to every pair: its file is missing, so the
        // cards keep their backs, but the game can still be played to its end.
        int bild = 1;
        if (rest > 0) {
            const int r = ZufallIndex(rest);
            bild = pool[r];
            for (int k = r; k <= rest - 1; ++k)
                pool[k] = pool[k + 1];
            --rest;
        }
        Setze(j, bild);
        Setze(h.Paarzahl + j, bild);
    }
    for (int k = 1; k <= h.Jokerzahl; ++k)
        Setze(2 * h.Paarzahl + k, KartenArt::Joker);
    for (int k = 1; k <= h.Bonuszahl; ++k)
        Setze(2 * h.Paarzahl + h.Jokerzahl + k, KartenArt::Bonus);
    return genug;
}

void DoMischeKarten(const std::function<void(int, int)>& beiTausch)
{
    Haupt& h = H();
    const int summe = StapelGrenze();
    if (summe < 2)
        return;  // no two different positions to exchange
    int c = h.Kartensumme;
    while (c != 0) {
        const int a = ZufallIndex(summe);
        const int b = ZufallIndex(summe);
        if (a == b)
            continue;
        Tausche(h.Kartenstapel[a], h.Kartenstapel[b]);
        if (beiTausch)
            beiTausch(a, b);
        --c;
    }
}

int ZieheJokerBild(const std::vector<int>& joker)
{
    const int index = static_cast<int>(Rnd() * static_cast<double>(joker.size()));
    return joker.empty() ? 1 : joker[static_cast<size_t>(index)];
}

void MitSpielerMischen()
{
    Haupt& h = H();
    if (h.SpielerName.size() < 19)
        h.SpielerName.resize(19);
    const int zahl = std::min(h.SpielerZahl, 18);
    for (int versuch = 0; versuch < 25; ++versuch) {
        const int a = ZufallIndex(zahl);
        const int b = ZufallIndex(zahl);
        if (a != b)
            Tausche(h.SpielerName[a], h.SpielerName[b]);
    }
    ReDim(h.Punkte, 18);
}

namespace {
// The folder of the group in use.
QString BildPrefix()
{
    const Haupt& h = H();
    if (h.BilderQuelle == 1)
        return h.BilderBasis + GruppenText(h.GruppenOrdner, h.Gruppe);
    if (h.BilderQuelle == 2)
        return h.GewaehlterOrdner + h.DownloadOrdner;
    return {};
}

// The folder a kind of face is taken from: the standard group's that stands in, else the group's.
QString BildPrefix(const QString& ersatz)
{
    return ersatz.isEmpty() ? BildPrefix() : ersatz;
}

QString JokerBildDatei(int nummer)
{
    Haupt& h = H();
    BildeNummernName(GruppenText(h.JokerVorlage, h.Gruppe), nummer);
    return BildPrefix(h.JokerErsatz) + h.Dateiname + h.BildEndung;
}

// The numbers 1..anzahl whose picture `datei(n)` lies in the one folder all of them share.
std::vector<int> Vorhanden(int anzahl, const std::function<QString(int)>& datei)
{
    std::vector<int> da;
    if (anzahl <= 0)
        return da;
    const auto trenner = [](const QString& pfad) { return std::max(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\')); };
    const QString erste = datei(1);
    QSet<QString> namen;
    for (const QString& eintrag : QDir(Pfade::finde(erste.left(trenner(erste) + 1))).entryList(QDir::Files))
        namen.insert(eintrag.toLower());
    for (int n = 1; n <= anzahl; ++n) {
        const QString pfad = datei(n);
        if (namen.contains(pfad.mid(trenner(pfad) + 1).toLower()))
            da.push_back(n);
    }
    return da;
}

// Tries `versuche` on the group's own pictures, then on each standard group's in turn, `ersatz`
// naming its folder, until it finds a picture that can be shown. True when a standard group's
// serves; when none does, `ersatz` is empty again.
bool MitErsatz(QString& ersatz, const std::function<bool()>& versuche)
{
    ersatz.clear();
    if (versuche())
        return false;
    for (const QString& ordner : StandardOrdner()) {
        ersatz = ordner;
        if (versuche())
            return true;
    }
    ersatz.clear();
    return false;
}
}

QString KartenBildDatei(int kartenArt)
{
    Haupt& h = H();
    if (kartenArt == KartenArt::Joker)
        return JokerBildDatei(h.JokerBild);
    const bool bonus = kartenArt == KartenArt::Bonus;
    BildeNummernName(BildPrefix(bonus ? h.BonusErsatz : h.BilderErsatz) + GruppenText(h.KartenVorlage, h.Gruppe),
                     bonus ? 0 : kartenArt);
    return h.Dateiname + h.BildEndung;
}

std::vector<int> VorhandeneBilder()
{
    const Haupt& h = H();
    return Vorhanden(h.BilderErsatz.isEmpty() ? GruppenWert(h.GruppenBilderzahl, h.Gruppe) : MaxBilder,
                     KartenBildDatei);
}

std::vector<int> VorhandeneJoker()
{
    const Haupt& h = H();
    return Vorhanden(h.JokerErsatz.isEmpty() ? GruppenWert(h.GruppenJokerzahl, h.Gruppe) : MaxJoker, JokerBildDatei);
}

QStringList StandardOrdner()
{
    const QString wurzel = Pfade::finde(H().BasisPfad + QStringLiteral("KZKarten"));
    QStringList ordner;
    for (const QString& name : QDir(wurzel).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        ordner << wurzel + u'/' + name + u'/';
    return ordner;
}

void SetzeZeigbareKarten(Gabe& gabe, const Bildspeicher::Zeigegroesse& wie)
{
    Haupt& h = H();
    const int paare = std::min(h.Paarzahl, StapelGrenze());
    gabe.bilderErsetzt = MitErsatz(h.BilderErsatz, [&] {
        std::vector<int> pool = VorhandeneBilder();
        // Each picture is judged once in the deal, on the first card of its pair, decoded as a
        // turned card shows it: one found good stays good when the deck is drawn again. The
        // pictures of a draw are judged together, spread over a few threads, for a family's photos
        // take a while each.
        std::set<int> zeigbar;
        for (;;) {
            gabe.genug = DoSetzeKarten(pool);
            gabe.ausgelassen.clear();
            for (int bild = 1; bild <= GruppenWert(h.GruppenBilderzahl, h.Gruppe); ++bild) {
                if (!std::binary_search(pool.begin(), pool.end(), bild))
                    gabe.ausgelassen.push_back(bild);
            }
            if (pool.empty())
                return paare <= 0;
            // The pictures of the draw not judged yet, in the order of their files.
            std::vector<int> offen;
            for (int j = 1; j <= paare; ++j) {
                const int bild = h.Kartenstapel[j];
                if (!zeigbar.contains(bild) && std::find(offen.begin(), offen.end(), bild) == offen.end())
                    offen.push_back(bild);
            }
            QStringList dateien;
            for (int bild : offen)
                dateien << KartenBildDatei(bild);
            const std::vector<bool> urteile = BildDateienZeigbar(dateien, wie);
            std::set<int> unzeigbar;
            for (size_t i = 0; i < offen.size(); ++i)
                (urteile[i] ? zeigbar : unzeigbar).insert(offen[i]);
            if (unzeigbar.empty())
                return true;
            std::erase_if(pool, [&](int bild) { return unzeigbar.contains(bild); });
        }
    });
    if (h.Bonuszahl > 0)
        gabe.bonusErsetzt =
            MitErsatz(h.BonusErsatz, [&] { return BildDateiZeigbar(KartenBildDatei(KartenArt::Bonus), wie); });
    else
        h.BonusErsatz.clear();
}

std::vector<Ausgelassen> ErsteAusgelassene(const Gabe& gabe, int hoechstens)
{
    std::vector<Ausgelassen> erste;
    for (int bild : gabe.ausgelassen) {
        if (static_cast<int>(erste.size()) >= hoechstens)
            break;
        const QString pfad = Pfade::finde(KartenBildDatei(bild));
        erste.push_back({QFileInfo(pfad).fileName(), Bildspeicher::WarumNichtZeigbar(pfad)});
    }
    return erste;
}

void ZieheZeigbarenJoker(Gabe& gabe, const Bildspeicher::Zeigegroesse& wie)
{
    Haupt& h = H();
    if (h.Jokerzahl <= 0) {
        h.JokerErsatz.clear();
        h.JokerBild = ZieheJokerBild(VorhandeneJoker());
        return;
    }
    gabe.jokerErsetzt = MitErsatz(h.JokerErsatz, [&] {
        for (std::vector<int> joker = VorhandeneJoker(); !joker.empty(); std::erase(joker, h.JokerBild)) {
            h.JokerBild = ZieheJokerBild(joker);
            if (BildDateiZeigbar(JokerBildDatei(h.JokerBild), wie))
                return true;
        }
        h.JokerBild = ZieheJokerBild({});
        return false;
    });
}

QString RueckenBildDatei()
{
    Haupt& h = H();
    BildeNummernName(h.RueckenVorlage, h.RueckenNummer);
    return h.RueckenPfad + h.Dateiname + h.BildEndung;
}

QString AnsichtsFeldText(const QString& sprache, int restKarten, int restJoker, int restBonus)
{
    const QString buchstabe = NachSprache(sprache, {" K: ", " C: ", " N: ", " C: ", " K: "});
    if (buchstabe.isNull())
        return {};
    // Str() puts a blank before a number that is not negative.
    auto str = [](int zahl) { return (zahl >= 0 ? QStringLiteral(" ") : QString()) + QString::number(zahl); };
    return buchstabe + str(restKarten) + QStringLiteral("  J: ") + str(restJoker) + QStringLiteral("  B: ") +
           str(restBonus);
}

}

namespace Spiel {
Platz KartenPlatz(int index)
{
    // Beyond the first block of 3 x 5 the cards run down a column or along a row.
    struct Abschnitt {
        int von, bis;
        bool zeilenweise;  // true: along row `fest` from column 0; false: down column `fest` from row 0
        int fest;
    };
    static constexpr Abschnitt abschnitte[] = {
        {15, 17, false, 5},  {18, 20, false, 6},  {21, 27, true, 3},   {28, 31, false, 7}, {32, 39, true, 4},
        {40, 44, false, 8},  {45, 49, false, 9},  {50, 59, true, 5},   {60, 65, false, 10}, {66, 76, true, 6},
        {77, 83, false, 11}, {84, 90, false, 12}, {91, 97, false, 13}, {98, 104, false, 14}};
    if (index >= 0 && index <= 14)
        return {index % 5, index / 5};
    for (const Abschnitt& a : abschnitte) {
        if (index >= a.von && index <= a.bis) {
            const int lauf = index - a.von;
            return a.zeilenweise ? Platz{lauf, a.fest} : Platz{a.fest, lauf};
        }
    }
    return {0, 0};
}
}
