// The sounds: short synthesized PCM pieces (16-bit mono, 22050 Hz) in RIFF/WAVE files with the
// extension ".wst". Everything is computed here; the random parts use a fixed seed.
#include "Teile.h"

#include "Zeichnen.h"

#include <QDir>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kzgen {

namespace {

constexpr int kRate = 22050;
using Spur = std::vector<double>;

Spur stille(double sekunden)
{
    return Spur(size_t(sekunden * kRate), 0.0);
}

double frequenz(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds b into a from sample position `ab`, growing a when needed.
void mische(Spur& a, const Spur& b, double abSekunde, double lautstaerke = 1.0)
{
    const size_t ab = size_t(abSekunde * kRate);
    if (a.size() < ab + b.size())
        a.resize(ab + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        a[ab + i] += b[i] * lautstaerke;
}

// Plucked string (Karplus-Strong): a noise burst circulating in a damped delay line.
Spur zupfe(double hz, double dauer, Zufall& z, double daempfung = 0.996)
{
    Spur aus(size_t(dauer * kRate));
    const size_t n = std::max<size_t>(2, size_t(kRate / hz));
    std::vector<double> linie(n);
    for (auto& w : linie)
        w = z.zwischen(-1, 1);
    size_t pos = 0;
    for (size_t i = 0; i < aus.size(); ++i) {
        const size_t naechst = (pos + 1) % n;
        const double wert = linie[pos];
        linie[pos] = daempfung * 0.5 * (linie[pos] + linie[naechst]);
        aus[i] = wert;
        pos = naechst;
    }
    // Soft onset so the pluck does not click.
    for (size_t i = 0; i < std::min<size_t>(40, aus.size()); ++i)
        aus[i] *= i / 40.0;
    return aus;
}

// A tone with a few harmonics and an attack/decay envelope.
Spur ton(double hz, double dauer, const std::vector<double>& obertoene, double anschlag = 0.01,
         double abkling = 3.0)
{
    Spur aus(size_t(dauer * kRate));
    for (size_t i = 0; i < aus.size(); ++i) {
        const double t = double(i) / kRate;
        double w = 0;
        for (size_t k = 0; k < obertoene.size(); ++k)
            w += obertoene[k] * std::sin(2 * M_PI * hz * (k + 1) * t);
        const double huelle = std::min(1.0, t / anschlag) * std::exp(-abkling * t)
                            * std::min(1.0, (dauer - t) / 0.02);
        aus[i] = w * huelle;
    }
    return aus;
}

// A short filtered noise burst: one clap or one card snap.
Spur rauschStoss(Zufall& z, double dauer, double glaettung, double abkling)
{
    Spur aus(size_t(dauer * kRate));
    double tief = 0, vorher = 0;
    for (size_t i = 0; i < aus.size(); ++i) {
        const double t = double(i) / kRate;
        const double r = z.zwischen(-1, 1);
        tief += glaettung * (r - tief);
        // High-pass the low-passed noise: a band that sounds like paper or hands.
        const double band = tief - vorher * 0.6;
        vorher = tief;
        aus[i] = band * std::exp(-abkling * t) * std::min(1.0, t / 0.0015);
    }
    return aus;
}

// A two-pole resonator, used for the vowel formants of the voice sounds.
struct Resonator {
    double a1 = 0, a2 = 0, b0 = 0, y1 = 0, y2 = 0;
    void setze(double hz, double bandbreite)
    {
        const double r = std::exp(-M_PI * bandbreite / kRate);
        a1 = 2 * r * std::cos(2 * M_PI * hz / kRate);
        a2 = -r * r;
        b0 = 1 - r;
    }
    double schritt(double x)
    {
        const double y = b0 * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct Laut {
    double zeit;          // seconds from the start
    double f1, f2, f3;    // formants
    double stimme;        // voiced share 0..1
    double hauch;         // breath noise 0..1
    double tonhoehe;      // fundamental in Hz
    double lautheit;
};

// A tiny formant voice: a glottal pulse train and breath noise through three resonators whose
// frequencies glide between the given sounds.
Spur stimme(const std::vector<Laut>& laute, Zufall& z)
{
    const double dauer = laute.back().zeit;
    Spur aus(size_t(dauer * kRate));
    Resonator r1, r2, r3;
    double phase = 0;
    size_t k = 0;
    for (size_t i = 0; i < aus.size(); ++i) {
        const double t = double(i) / kRate;
        while (k + 2 < laute.size() && t > laute[k + 1].zeit)
            ++k;
        const Laut& a = laute[k];
        const Laut& b = laute[k + 1];
        const double u = std::clamp((t - a.zeit) / std::max(1e-6, b.zeit - a.zeit), 0.0, 1.0);
        auto mix = [u](double x, double y) { return x + (y - x) * u; };
        const double f0 = mix(a.tonhoehe, b.tonhoehe);
        phase += f0 / kRate;
        if (phase >= 1)
            phase -= 1;
        const double puls = (phase < 0.4 ? std::sin(M_PI * phase / 0.4) : 0.0) - 0.25;
        const double quelle = puls * mix(a.stimme, b.stimme) + z.zwischen(-1, 1) * 0.3 * mix(a.hauch, b.hauch);
        r1.setze(mix(a.f1, b.f1), 90);
        r2.setze(mix(a.f2, b.f2), 120);
        r3.setze(mix(a.f3, b.f3), 160);
        const double w = r1.schritt(quelle) * 1.0 + r2.schritt(quelle) * 0.6 + r3.schritt(quelle) * 0.3;
        aus[i] = w * mix(a.lautheit, b.lautheit);
    }
    return aus;
}

void schreibeWav(const QString& pfad, Spur spur, double pegel = 0.8)
{
    double spitze = 1e-9;
    for (double w : spur)
        spitze = std::max(spitze, std::abs(w));
    const double faktor = pegel / spitze;
    // A fade at the end (a quarter of a second at most) so that no sound stops with a click.
    const size_t rampe = std::min<size_t>(spur.size() / 4, size_t(0.25 * kRate));
    for (size_t i = 0; i < rampe; ++i)
        spur[spur.size() - 1 - i] *= double(i) / rampe;
    QByteArray daten;
    daten.reserve(int(spur.size() * 2));
    for (double w : spur) {
        const qint16 s = qint16(std::clamp(w * faktor, -1.0, 1.0) * 32767);
        char b[2];
        qToLittleEndian<qint16>(s, b);
        daten.append(b, 2);
    }
    QByteArray kopf;
    auto u32 = [&kopf](quint32 v) { char b[4]; qToLittleEndian<quint32>(v, b); kopf.append(b, 4); };
    auto u16 = [&kopf](quint16 v) { char b[2]; qToLittleEndian<quint16>(v, b); kopf.append(b, 2); };
    kopf.append("RIFF");
    u32(quint32(36 + daten.size()));
    kopf.append("WAVEfmt ");
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    kopf.append("data");
    u32(quint32(daten.size()));
    schreibeDatei(pfad, kopf + daten);
}

Spur melodie(const std::vector<std::pair<int, double>>& noten, double schlag, Zufall& z,
             double nachklang = 1.2)
{
    Spur aus;
    double t = 0;
    for (const auto& [midi, laenge] : noten) {
        if (midi > 0)
            mische(aus, zupfe(frequenz(midi), laenge * schlag + nachklang, z), t);
        t += laenge * schlag;
    }
    return aus;
}

Spur akkord(const std::vector<int>& midi, double dauer, double versatz, Zufall& z)
{
    Spur aus;
    for (size_t i = 0; i < midi.size(); ++i)
        mische(aus, zupfe(frequenz(midi[i]), dauer, z, 0.997), i * versatz, 0.6);
    return aus;
}

Spur applaus(Zufall& z, double dauer, double dichte, double jubel)
{
    Spur aus = stille(dauer);
    const int klatscher = int(dauer * dichte);
    for (int i = 0; i < klatscher; ++i) {
        const double t = z.zwischen(0, dauer - 0.08);
        // Fewer claps towards the end: the applause dies away.
        if (z.real() < t / dauer * 0.8)
            continue;
        mische(aus, rauschStoss(z, 0.06, z.zwischen(0.3, 0.7), z.zwischen(60, 110)), t, z.zwischen(0.4, 1.0));
    }
    if (jubel > 0) {
        // A rising "hooray" of a few voices.
        for (int v = 0; v < 3; ++v) {
            const double f = 230 + v * 70;
            std::vector<Laut> hurra = {
                {0.00, 300, 900, 2400, 0.0, 0.3, f, 0.0},
                {0.08, 700, 1200, 2500, 1.0, 0.2, f * 1.1, 1.0},
                {0.45, 750, 1150, 2500, 1.0, 0.1, f * 1.35, 1.0},
                {0.75, 700, 1100, 2500, 0.8, 0.1, f * 1.2, 0.0},
            };
            mische(aus, stimme(hurra, z), 0.15 + v * 0.07, jubel);
        }
    }
    return aus;
}

}

void schreibeToene(const QString& ordner)
{
    QDir().mkpath(ordner);
    Zufall z(20261214);
    auto pfad = [&ordner](const char* name) { return ordner + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".wst"); };

    // Opening tune: a friendly guitar melody in C major ending on the tonic chord.
    {
        const std::vector<std::pair<int, double>> noten = {
            {60, 1}, {64, 1}, {67, 1}, {72, 1}, {71, 0.5}, {69, 0.5}, {67, 1}, {65, 1},
            {64, 1}, {65, 0.5}, {67, 0.5}, {69, 1}, {67, 1}, {64, 1}, {62, 1}, {60, 2}};
        Spur s = melodie(noten, 0.28, z, 0.9);
        mische(s, akkord({48, 55, 60, 64, 67}, 1.8, 0.03, z), 16 * 0.28, 0.9);
        mische(s, akkord({36, 43, 48}, 4.5, 0.05, z), 0, 0.35);
        schreibeWav(pfad("Titel"), s);
    }
    // Farewell: three falling notes.
    schreibeWav(pfad("OFF"), melodie({{72, 1}, {67, 1}, {60, 1}}, 0.16, z, 0.35));
    // Eight card flips: short snaps of slightly different colour and length.
    for (int i = 1; i <= 8; ++i) {
        Spur s = rauschStoss(z, 0.10 + i * 0.02, 0.25 + i * 0.06, 38 - i * 2);
        mische(s, rauschStoss(z, 0.05, 0.8, 90), 0.012 * (i % 3), 0.5);
        schreibeWav(pfad(QStringLiteral("Karte%1").arg(i).toLatin1().constData()), s, 0.7);
    }
    // Joker: a "boing" that slides down and wobbles.
    {
        Spur s(size_t(1.0 * kRate));
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kRate;
            const double f = 420 * std::exp(-1.6 * t) + 90 + 25 * std::sin(2 * M_PI * 9 * t);
            phase += 2 * M_PI * f / kRate;
            s[i] = (std::sin(phase) + 0.3 * std::sin(2 * phase)) * std::exp(-2.2 * t) * std::min(1.0, t / 0.005);
        }
        schreibeWav(pfad("Joker"), s);
    }
    schreibeWav(pfad("APPLAUS1"), applaus(z, 2.6, 140, 0.35));
    schreibeWav(pfad("APPLAUS2"), applaus(z, 1.4, 90, 0.0));
    // No match: two soft falling notes.
    {
        Spur s;
        mische(s, ton(frequenz(67), 0.35, {1, 0.3, 0.1}, 0.01, 6), 0);
        mische(s, ton(frequenz(62), 0.45, {1, 0.3, 0.1}, 0.01, 6), 0.22);
        schreibeWav(pfad("Ungleich"), s, 0.6);
    }
    // End of game: a small fanfare.
    {
        Spur s;
        const std::vector<std::pair<int, double>> fanfare = {{67, 0.15}, {67, 0.15}, {67, 0.15}, {72, 0.5},
                                                             {67, 0.2}, {72, 0.9}};
        double t = 0;
        for (const auto& [m, d] : fanfare) {
            mische(s, ton(frequenz(m), d + 0.25, {1, 0.7, 0.5, 0.35, 0.2, 0.1}, 0.02, 2.5), t);
            t += d;
        }
        mische(s, ton(frequenz(48), 1.6, {1, 0.5, 0.3}, 0.05, 1.5), t - 0.9, 0.5);
        schreibeWav(pfad("SpielEnde"), s);
    }
    // "Mmh": a short closed-mouth hum.
    schreibeWav(pfad("Mmh"), stimme({{0.00, 250, 1000, 2200, 1, 0, 150, 0.0},
                                     {0.06, 250, 1000, 2200, 1, 0, 165, 1.0},
                                     {0.25, 260, 950, 2200, 1, 0, 140, 0.9},
                                     {0.35, 260, 950, 2200, 1, 0, 130, 0.0}}, z), 0.6);
    // "Hallo!": breath, open "a", the "l" and a rounded "o".
    const auto hallo = [&z](double dehnung, double hoch) {
        return stimme({{0.00, 700, 1200, 2500, 0.0, 1.0, 210 * hoch, 0.0},
                       {0.07, 700, 1200, 2500, 0.2, 0.8, 215 * hoch, 0.6},
                       {0.12, 750, 1250, 2600, 1.0, 0.1, 240 * hoch, 1.5},
                       {0.26, 720, 1200, 2500, 1.0, 0.0, 250 * hoch, 1.5},
                       {0.32, 380, 1100, 2600, 1.0, 0.0, 230 * hoch, 0.6},
                       {0.38, 480, 850, 2500, 1.0, 0.0, 220 * hoch, 1.0},
                       {0.38 + 0.3 * dehnung, 450, 800, 2500, 1.0, 0.0, 170 * hoch, 0.9},
                       {0.45 + 0.32 * dehnung, 430, 780, 2500, 1.0, 0.0, 150 * hoch, 0.0}}, z);
    };
    schreibeWav(pfad("Hallo"), hallo(1.0, 1.0));
    schreibeWav(pfad("Halloo"), hallo(2.2, 1.1));
    // A bell: inharmonic partials dying away.
    {
        Spur s(size_t(1.3 * kRate));
        const double grund = 880;
        const double teile[][3] = {{1.0, 1.0, 2.5}, {2.76, 0.5, 4}, {5.4, 0.3, 6}, {8.9, 0.15, 9}, {0.5, 0.3, 2}};
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = double(i) / kRate;
            double w = 0;
            for (const auto& p : teile)
                w += p[1] * std::sin(2 * M_PI * grund * p[0] * t) * std::exp(-p[2] * t);
            s[i] = w * std::min(1.0, t / 0.002);
        }
        schreibeWav(pfad("Ding"), s, 0.7);
    }
    // Guitar: two strummed chords.
    {
        Spur s;
        mische(s, akkord({52, 59, 64, 68, 71, 76}, 1.6, 0.018, z), 0);
        mische(s, akkord({57, 64, 69, 73, 76}, 1.6, 0.018, z), 0.55);
        mische(s, akkord({52, 59, 64, 68, 71, 76}, 1.4, 0.025, z), 1.1);
        schreibeWav(pfad("Gitarre"), s);
    }
}

}
