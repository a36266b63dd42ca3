// Walks the complete list of files the program expects in a fresh data tree and checks that each
// one exists and loads: pictures decode at the size of the control that shows them, cursors as
// 32 x 32 icons, sounds as PCM WAVE, and the data files read back through the program's reader
// with consistent headers and counts. The list is written out here on purpose, from the
// program's needs, not taken from the generator.
#include "Fensterbild.h"
#include "TestHilfe.h"
#include "Webzeuge.h"

#include "shared/DesignBilder.h"
#include "shared/Haupt.h"
#include "shared/Routinen.h"
#include "shared/Webadressen.h"
#include "shared/basis/Kopfzeilen.h"
#include "shared/basis/LaufzeitFehler.h"
#include "shared/basis/SeqDatei.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// pfad joins a relative path onto the generated tree's folder, which is given at build time and
// already ends in a slash.
const QString kBasis = QStringLiteral(KAZUMBO_DATA_DIR) + QLatin1Char('/');

QString pfad(const QString& relativ)
{
    return kBasis + relativ;
}

// A file name and the width and height in pixels it must decode to. In kKoepfe, datei holds only
// the word that goes into the header's file name.
struct BildGroesse {
    const char* datei;
    int breite;
    int hoehe;
};

// Every picture and cursor of KZData/Gra except the headers, with the size its control shows.
const BildGroesse kGra[] = {
    {"01-Li_gedrückt.jpg", 50, 50},
    {"01-Li_normal.jpg", 50, 50},
    {"01-Re_gedrückt.jpg", 50, 50},
    {"01-Re_normal.jpg", 50, 50},
    {"05-Li_gedrückt.jpg", 50, 50},
    {"05-Li_normal.jpg", 50, 50},
    {"05-Re_gedrückt.jpg", 50, 50},
    {"05-Re_normal.jpg", 50, 50},
    {"1-blau.jpg", 49, 57},
    {"1-rot.jpg", 49, 57},
    {"10-Li_gedrückt.jpg", 50, 50},
    {"10-Li_normal.jpg", 50, 50},
    {"10-Re_gedrückt.jpg", 50, 50},
    {"10-Re_normal.jpg", 50, 50},
    {"2-blau.jpg", 49, 57},
    {"2-rot.jpg", 49, 57},
    {"3-blau.jpg", 49, 57},
    {"3-rot.jpg", 49, 57},
    {"4-blau.jpg", 49, 57},
    {"4-rot.jpg", 49, 57},
    {"5-blau.jpg", 49, 57},
    {"5-rot.jpg", 49, 57},
    {"6-blau.jpg", 49, 57},
    {"6-rot.jpg", 49, 57},
    {"Alpha1g.jpg", 50, 50},
    {"Alpha1n.jpg", 50, 50},
    {"Alpha2g.jpg", 50, 50},
    {"Alpha2n.jpg", 50, 50},
    {"Button01g.jpg", 50, 50},
    {"Button01n.jpg", 50, 50},
    {"Button02g.jpg", 50, 50},
    {"Button02n.jpg", 50, 50},
    {"Button03g.jpg", 50, 50},
    {"Button03n.jpg", 50, 50},
    {"Button04g.jpg", 50, 50},
    {"Button04n.jpg", 50, 50},
    {"Button05g.jpg", 50, 50},
    {"Button05n.jpg", 50, 50},
    {"Button06g.jpg", 50, 50},
    {"Button06n.jpg", 50, 50},
    {"Button07bg.jpg", 50, 50},
    {"Button07g.jpg", 50, 50},
    {"Button07n.jpg", 50, 50},
    {"Button08g.jpg", 50, 50},
    {"Button08n.jpg", 50, 50},
    {"Button09g.jpg", 50, 50},
    {"Button09n.jpg", 50, 50},
    {"Button10closed.jpg", 50, 50},
    {"Button10g.jpg", 50, 50},
    {"Button10n.jpg", 50, 50},
    {"Button11g.jpg", 50, 50},
    {"Button11n.jpg", 50, 50},
    {"Button12g.jpg", 50, 50},
    {"EXIT_G.jpg", 50, 50},
    {"EXIT_N.jpg", 50, 50},
    {"EXIT_gedrückt.jpg", 50, 50},
    {"EXIT_normal.jpg", 50, 50},
    {"Haus_gedrückt.jpg", 50, 50},
    {"Haus_normal.jpg", 50, 50},
    {"JaG.jpg", 50, 50},
    {"JaN.jpg", 50, 50},
    {"Lampe_an.jpg", 36, 33},
    {"Lampe_aus.jpg", 36, 33},
    {"Mara.jpg", 161, 121},
    {"Mädchen.jpg", 225, 193},
    {"OK_G.jpg", 50, 50},
    {"OK_N.jpg", 50, 50},
    {"Open_gedrückt.jpg", 50, 50},
    {"Open_normal.jpg", 50, 50},
    {"RadierButton_gedrückt.jpg", 57, 39},
    {"RadierButton_normal.jpg", 57, 39},
    {"SaveDownoadG.jpg", 50, 50},
    {"SaveDownoadN.jpg", 50, 50},
    {"SpDeG.jpg", 50, 50},
    {"SpDeN.jpg", 50, 50},
    {"SpEnG.jpg", 50, 50},
    {"SpEnN.jpg", 50, 50},
    {"SpEsG.jpg", 50, 50},
    {"SpEsN.jpg", 50, 50},
    {"SpFrG.jpg", 50, 50},
    {"SpFrN.jpg", 50, 50},
    {"SpNLG.jpg", 50, 50},
    {"SpNLN.jpg", 50, 50},
    {"StarteAbfrageBeimStart_gedrückt.jpg", 50, 50},
    {"StarteAbfrageBeimStart_normal.jpg", 50, 50},
    {"Stift_ruht.jpg", 54, 36},
    {"Stift_schreibt.jpg", 54, 36},
    {"Titelbild.jpg", 457, 345},
    {"Unterstrich0.jpg", 49, 9},
    {"Unterstrich1.jpg", 49, 9},
    {"X_Greifhand_re2.ico", 32, 32},
    {"X_Greifhand_re3.ico", 32, 32},
    {"neinG.jpg", 50, 50},
    {"neinN.jpg", 50, 50},
};

// Header pictures "Y_<word>_<language>.jpg": one per language, at the header control's size.
const BildGroesse kKoepfe[] = {
    {"Spieler", 289, 73}, {"Punkte", 305, 81}, {"Kartenzahl", 265, 73}, {"Rückseite", 313, 65},
    {"Thema", 281, 65}, {"Einstellungen", 265, 73}, {"Programmende", 281, 73}, {"Spielende", 281, 73},
    {"WEB", 265, 73}, {"Infos", 273, 65},
};
// These language codes fill the Y_ header names and the Sprache_ file names; their order is only
// the order in which the tests check them.
const char* const kSprachen[] = {"de", "en", "es", "fr", "nl"};

// These are the base names of the sounds under KZData/Ton, and each is opened as <name>.wst.
const char* const kToene[] = {"Titel", "OFF", "Karte1", "Karte2", "Karte3", "Karte4", "Karte5",
                              "Karte6", "Karte7", "Karte8", "Joker", "APPLAUS1", "APPLAUS2",
                              "Ungleich", "SpielEnde", "Mmh", "Hallo", "Halloo", "Ding", "Gitarre"};

// Each of these folders must hold R0001 up to R<ruecken>, where ruecken is the count from
// KZ_Max.ini.
const char* const kRueckenOrdner[] = {"XRn", "XRr", "XRr2", "XRr3"};

// A missing or unreadable file gives an invalid QSize. That never equals an expected size, so the
// comparison fails and reports the file's name.
QSize bildGroesse(const QString& datei)
{
    QImageReader leser(datei);
    const QImage bild = leser.read();
    return bild.isNull() ? QSize() : bild.size();
}

QString nummer(const char* vorlage, int n)
{
    // "K0000", "J00", "R0000": the digits of the template, zero-padded.
    const QString v = QString::fromLatin1(vorlage);
    // The first letter stays and the remaining characters set the digit count. "K0000" gives 4
    // digits, so n = 7 yields "K0007.jpg", and "J00" with n = 3 yields "J03.jpg". A number with
    // more digits is not cut, so n = 12345 gives "K12345.jpg".
    const int stellen = int(v.size()) - 1;
    return v.left(1) + QStringLiteral("%1").arg(n, stellen, 10, QLatin1Char('0')) + QStringLiteral(".jpg");
}

// One record of KZ_KDaten.dat holds the folder below KZKarten, the joker count, the count of
// numbered card pictures and the format class. format stays -1 until a record is read into it.
struct Gruppe {
    QString ordner;
    int joker = 0;
    int bilder = 0;
    int format = -1;
};

// The two counts from KZ_Max.ini: how many standard groups there are, and how many backs each back
// folder holds.
struct Maxima {
    int gruppen = 0;
    int ruecken = 0;
};

Maxima leseMaxima()
{
    SeqLeser s(pfad(QStringLiteral("KZData/KZ_Max.ini")));
    Maxima m;
    EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::MaxIni));
    // After the header, a text item stands before each number and is read and thrown away. Reading
    // it keeps the reader in step with the alternating text and number items.
    s.leseText();
    m.gruppen = s.leseZahl();
    s.leseText();
    m.ruecken = s.leseZahl();
    // amEnde after the second number catches a file that holds extra items.
    EXPECT_TRUE(s.amEnde());
    return m;
}

// This reads exactly anzahl records, each a text item followed by folder, jokers, pictures and
// format. Callers pass the group count from KZ_Max.ini, so a short or long table shows up against
// that file.
std::vector<Gruppe> leseStandardGruppen(int anzahl)
{
    SeqLeser s(pfad(QStringLiteral("KZData/KZ_KDaten.dat")));
    EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::KartenDaten));
    std::vector<Gruppe> gruppen;
    for (int i = 0; i < anzahl; ++i) {
        Gruppe g;
        s.leseText();
        g.ordner = s.leseText();
        g.joker = s.leseZahl();
        g.bilder = s.leseZahl();
        g.format = s.leseZahl();
        gruppen.push_back(g);
    }
    EXPECT_TRUE(s.amEnde()) << "more records than KZ_Max.ini announces";
    return gruppen;
}

// K0000 (Bonus) … K<n>, J01 … J<m> (J01 even for m = 0), all card-sized, and nothing beyond n.
// Every picture of a group differs from the others: two equal faces would make a false pair.
void pruefeGruppenOrdner(const QString& ordner, int bilder, int joker)
{
    // Every failure below carries the folder's path, which tells apart the many groups checked
    // with the same code.
    SCOPED_TRACE(ordner.toStdString());
    ASSERT_TRUE(QFileInfo(ordner).isDir());
    QHash<QByteArray, QString> gesehen;
    auto pruefe = [&](const QString& name) {
        const QImage bild(ordner + QLatin1Char('/') + name);
        EXPECT_EQ(bild.size(), QSize(105, 129)) << name.toStdString();
        // The decoded pixels are hashed, not the file bytes, so two files that encode the same
        // face in different ways still collide. A face that fails to load has already failed the
        // size check above.
        const QByteArray inhalt = QCryptographicHash::hash(
            QByteArrayView(bild.constBits(), bild.sizeInBytes()), QCryptographicHash::Sha1);
        EXPECT_FALSE(gesehen.contains(inhalt)) << name.toStdString() << " = " << gesehen.value(inhalt).toStdString();
        gesehen.insert(inhalt, name);
    };
    // n starts at 0 for the bonus picture. A group with bilder = 60 therefore needs 61 files,
    // K0000 to K0060, and K0061 must be absent.
    for (int n = 0; n <= bilder; ++n)
        pruefe(nummer("K0000", n));
    EXPECT_FALSE(QFile::exists(ordner + QLatin1Char('/') + nummer("K0000", bilder + 1)))
        << "more pictures than the table says";
    // qMax(1, joker) requires J01 even for zero jokers. joker = 0 and joker = 1 both check only
    // J01, while joker = 3 checks J01, J02 and J03.
    for (int m = 1; m <= qMax(1, joker); ++m)
        pruefe(nummer("J00", m));
}

TEST(Datenbaum, GraBilderUndCursorLadenInIhrerGroesse)
{
    for (const BildGroesse& b : kGra) {
        const QString datei = pfad(QStringLiteral("KZData/Gra/") + QString::fromUtf8(b.datei));
        EXPECT_EQ(bildGroesse(datei), QSize(b.breite, b.hoehe)) << b.datei;
        // A cursor must also be read as the ico format, not only have the right size.
        if (datei.endsWith(QLatin1String(".ico"))) {
            QImageReader leser(datei);
            EXPECT_EQ(leser.format(), QByteArray("ico")) << b.datei;
        }
    }
    for (const BildGroesse& k : kKoepfe)
        for (const char* s : kSprachen) {
            // For example, "Spieler" with "en" gives "Y_Spieler_en.jpg", and that header must be
            // 289 x 73 in every language.
            const QString name = QStringLiteral("Y_%1_%2.jpg").arg(QString::fromUtf8(k.datei), QLatin1String(s));
            EXPECT_EQ(bildGroesse(pfad(QStringLiteral("KZData/Gra/") + name)), QSize(k.breite, k.hoehe))
                << name.toStdString();
        }
}

TEST(Datenbaum, KeineZweiNamenUnterscheidenSichNurImGrossKlein)
{
    // Folders are walked as well as files, so two folders whose names differ only in case are
    // caught too.
    QDirIterator it(kBasis, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QSet<QString> gesehen;
    while (it.hasNext()) {
        const QString voll = it.next();
        // Full paths are compared in lower case. Two entries whose paths differ only in case give
        // the same key, and the second one seen fails.
        const QString klein = voll.toLower();
        EXPECT_FALSE(gesehen.contains(klein)) << voll.toStdString();
        gesehen.insert(klein);
        const QString name = QFileInfo(voll).fileName();
        // A name stored in decomposed form would differ, code unit by code unit, from the same
        // name written composed, as in "Mädchen.jpg".
        EXPECT_EQ(name, name.normalized(QString::NormalizationForm_C)) << voll.toStdString();
    }
    // The spellings the windows use for the same files are found through the case-blind lookup,
    // so each exists exactly once.
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("KZData/Gra/JaG.jpg"))));
    // On a case-sensitive file system these checks fail if a second spelling exists as a file of
    // its own.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("KZData/Gra/jaG.jpg"))));
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("KZData/Gra/X_Greifhand_re2.ico"))));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("KZData/Gra/X_GreifHand_re2.ico"))));
}

// The build's generated trees are program data, readable by all as an installation is, so that
// another user may run the build: folders 0755, files (the fonts too) 0644.
TEST(Datenbaum, DieGeneriertenBaeumeSindFuerAlleLesbar)
{
    for (const QString& wurzel : {QStringLiteral(KAZUMBO_DATA_DIR), QStringLiteral(KAZUMBO_BUILD_DIR "/design")}) {
        SCOPED_TRACE(wurzel.toStdString());
        QStringList anders;
        int gesehen = 0;
        const auto pruefe = [&](const QString& eintrag) {
            struct stat st {};
            // lstat reports on a link itself, not on its target, so a symbolic link in the tree is
            // judged by its own mode and never counts as a folder.
            ASSERT_EQ(::lstat(QFile::encodeName(eintrag).constData(), &st), 0) << eintrag.toStdString();
            // Only the bits in 07777 are compared: permissions plus setuid, setgid and sticky. For
            // example, a file at 0664 is listed as "0664 <path>".
            const mode_t soll = S_ISDIR(st.st_mode) ? 0755 : 0644;
            if ((st.st_mode & 07777) != soll)
                anders << QStringLiteral("%1 %2").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')).arg(eintrag);
            ++gesehen;
        };
        // The root is checked as well, since a root at 0700 would shut out other users even if
        // every entry below it were right.
        pruefe(wurzel);
        // Hidden and System add dot files and special entries, which QDir leaves out by default.
        QDirIterator alle(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (alle.hasNext())
            pruefe(alle.next());
        // More than ten entries shows that the walk found the tree at all. An empty or missing
        // root would otherwise pass with nothing listed.
        EXPECT_GT(gesehen, 10);
        // Only the first five differing entries are printed, so a tree with wrong modes everywhere
        // still gives a readable message.
        EXPECT_TRUE(anders.isEmpty()) << anders.size() << " entries, among them:\n"
                                      << anders.mid(0, 5).join(u'\n').toStdString();
    }
}

TEST(Datenbaum, ToeneSindKurzePcmWaveDateien)
{
    for (const char* t : kToene) {
        SCOPED_TRACE(t);
        QFile f(pfad(QStringLiteral("KZData/Ton/%1.wst").arg(QLatin1String(t))));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray d = f.readAll();
        // 44 bytes is the canonical WAVE header: the RIFF chunk header, a 16-byte fmt chunk and
        // the data chunk header. Every fixed offset below assumes that nothing lies between the
        // fmt chunk and the data chunk.
        ASSERT_GE(d.size(), 44);
        EXPECT_EQ(d.mid(0, 4), QByteArray("RIFF"));
        // The RIFF size counts every byte after the first 8.
        EXPECT_EQ(qFromLittleEndian<quint32>(d.constData() + 4), quint32(d.size() - 8));
        EXPECT_EQ(d.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(qFromLittleEndian<quint16>(d.constData() + 20), 1);   // PCM
        const quint16 kanaele = qFromLittleEndian<quint16>(d.constData() + 22);
        const quint32 rate = qFromLittleEndian<quint32>(d.constData() + 24);
        const quint16 bits = qFromLittleEndian<quint16>(d.constData() + 34);
        EXPECT_EQ(kanaele, 1);
        EXPECT_EQ(bits, 16);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(d.mid(36, 4), QByteArray("data"));
        const quint32 laenge = qFromLittleEndian<quint32>(d.constData() + 40);
        EXPECT_EQ(laenge, quint32(d.size() - 44));
        // Mono 16-bit sound takes 2 bytes per sample. For example, 88200 data bytes at 22050 Hz
        // last 88200 / 44100 = 2 seconds.
        const double sekunden = double(laenge) / (rate * 2);
        EXPECT_GT(sekunden, 0.05);
        EXPECT_LT(sekunden, 10.0);
        // Not silence.
        qint16 spitze = 0;
        // The loop stops before a lone trailing byte. A peak above 3000 out of 32767 rules out a
        // file that is silent or nearly silent.
        for (qsizetype i = 44; i + 1 < d.size(); i += 2)
            spitze = qMax<qint16>(spitze, qAbs(qFromLittleEndian<qint16>(d.constData() + i)));
        EXPECT_GT(spitze, 3000);
    }
}

TEST(Datenbaum, StartUndMaximaPassenZueinander)
{
    const Maxima m = leseMaxima();
    // KZ_Max.ini must announce between 12 and 45 groups and at least 12 backs.
    EXPECT_GE(m.gruppen, 12);
    EXPECT_LE(m.gruppen, 45);
    EXPECT_GE(m.ruecken, 12);

    // KZ_Start.ini holds a header, then a text item before each of these values: the language
    // code, the back number, a file path below KZData and a 0/1 flag.
    SeqLeser s(pfad(QStringLiteral("KZData/KZ_Start.ini")));
    EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::StartIni));
    s.leseText();
    const QString sprache = s.leseText();
    EXPECT_TRUE(QStringList({"D", "E", "S", "F", "NL"}).contains(sprache));
    s.leseText();
    const int ruecken = s.leseZahl();
    EXPECT_GE(ruecken, 1);
    // The back chosen at start must be one that KZ_Max.ini counts, from 1 to ruecken.
    EXPECT_LE(ruecken, m.ruecken);
    s.leseText();
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("KZData/") + s.leseText())));
    s.leseText();
    const int fragen = s.leseZahl();
    EXPECT_TRUE(fragen == 0 || fragen == 1);
    EXPECT_TRUE(s.amEnde());
}

TEST(Datenbaum, StandardGruppenTabelleSprachenUndBilder)
{
    const Maxima m = leseMaxima();
    const std::vector<Gruppe> gruppen = leseStandardGruppen(m.gruppen);
    ASSERT_EQ(int(gruppen.size()), m.gruppen);
    // The first group must use format class 0.
    EXPECT_EQ(gruppen.front().format, 0) << "every game starts with group 1 and the class-0 backs";
    QSet<int> klassen;
    int summe = 0;
    for (const Gruppe& g : gruppen) {
        EXPECT_FALSE(g.ordner.contains(QLatin1Char('\\')));
        // GroesstePaarzahl is the largest number of pairs a game can ask for. A group with fewer
        // pictures would have to repeat one in a deck.
        EXPECT_GE(g.bilder, GroesstePaarzahl()) << g.ordner.toStdString() << ": a deck would repeat a picture";
        EXPECT_GE(g.joker, 1);
        EXPECT_LE(g.joker, 99);
        EXPECT_GE(g.format, 0);
        EXPECT_LE(g.format, 3);
        klassen.insert(g.format);
        summe += g.bilder;
        pruefeGruppenOrdner(pfad(QStringLiteral("KZKarten/") + g.ordner), g.bilder, g.joker);
    }
    // Four distinct classes among values limited to 0 to 3 means that every class appears at least
    // once.
    EXPECT_EQ(klassen.size(), 4) << "every format class is used by a group";
    // The total number of pictures over all groups must stay within 32767, the largest signed
    // 16-bit value.
    EXPECT_LE(summe, 32767);

    for (const char* sp : kSprachen) {
        SCOPED_TRACE(sp);
        // Each language file holds one record per standard group, in the same order: a text item,
        // the title of at most 35 characters, then the description of at most 200.
        SeqLeser s(pfad(QStringLiteral("KZData/Sprache_%1.dat").arg(QLatin1String(sp))));
        EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::Sprache));
        for (int i = 0; i < m.gruppen; ++i) {
            s.leseText();
            const QString titel = s.leseText();
            const QString inhalt = s.leseText();
            EXPECT_FALSE(titel.trimmed().isEmpty());
            EXPECT_LE(titel.size(), 35) << titel.toStdString();
            EXPECT_FALSE(inhalt.trimmed().isEmpty());
            EXPECT_LE(inhalt.size(), 200) << inhalt.toStdString();
            // A character Windows-1252 lacks would have been stored as "?".
            EXPECT_FALSE(titel.contains(QLatin1Char('?')) || inhalt.contains(QLatin1Char('?')))
                << titel.toStdString();
        }
        EXPECT_TRUE(s.amEnde()) << "language file has more records than groups";
    }
}

TEST(Datenbaum, KartenRueckenGleichVieleInAllenVierOrdnern)
{
    const Maxima m = leseMaxima();
    for (const char* o : kRueckenOrdner) {
        const QString ordner = pfad(QStringLiteral("KZData/") + QLatin1String(o));
        for (int n = 1; n <= m.ruecken; ++n)
            EXPECT_EQ(bildGroesse(ordner + QLatin1Char('/') + nummer("R0000", n)), QSize(105, 129)) << o << n;
        EXPECT_FALSE(QFile::exists(ordner + QLatin1Char('/') + nummer("R0000", m.ruecken + 1))) << o;
    }
}

TEST(Datenbaum, NamenslistenHabenAchtzehnPlaetze)
{
    // Six name lists, skz_names1 to skz_names6, each with exactly 18 places. Each place holds a
    // name of 1 to 17 characters and a 0/1 flag, and a list must have at least two places flagged
    // 1.
    for (int liste = 1; liste <= 6; ++liste) {
        SCOPED_TRACE(liste);
        SeqLeser s(pfad(QStringLiteral("KZData/skz_names%1.dat").arg(liste)));
        EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::Namen));
        int aktive = 0;
        for (int k = 0; k < 18; ++k) {
            const QString name = s.leseText();
            EXPECT_LE(name.size(), 17);
            EXPECT_FALSE(name.isEmpty());
            const int flagge = s.leseZahl();
            EXPECT_TRUE(flagge == 0 || flagge == 1);
            aktive += flagge;
        }
        EXPECT_GE(aktive, 2);
        EXPECT_TRUE(s.amEnde());
    }
}

TEST(Datenbaum, PrivateGruppeUndBeschreibungsdatei)
{
    {
        // Private.dat holds a header, a text item and the group count n, then n records of text
        // item, folder, jokers and pictures. Unlike KZ_KDaten.dat, these records carry no format.
        SeqLeser s(pfad(QStringLiteral("Private.dat")));
        EXPECT_EQ(s.leseText(), QString::fromLatin1(Kopfzeile::Privat));
        s.leseText();
        const int n = s.leseZahl();
        EXPECT_GE(n, 1);
        for (int i = 0; i < n; ++i) {
            s.leseText();
            const QString ordner = s.leseText();
            const int joker = s.leseZahl();
            const int bilder = s.leseZahl();
            EXPECT_GE(bilder, GroesstePaarzahl());
            pruefeGruppenOrdner(pfad(QStringLiteral("PRI/") + ordner), bilder, joker);
        }
        EXPECT_TRUE(s.amEnde());
    }
    // Every *.kzd in DLO is checked. Each must hold exactly a text item, the folder, jokers,
    // pictures and format, with the folder taken relative to DLO.
    const QStringList kzd = QDir(pfad(QStringLiteral("DLO"))).entryList({QStringLiteral("*.kzd")}, QDir::Files);
    ASSERT_FALSE(kzd.isEmpty());
    for (const QString& datei : kzd) {
        SCOPED_TRACE(datei.toStdString());
        SeqLeser s(pfad(QStringLiteral("DLO/") + datei));
        s.leseText();
        const QString ordner = s.leseText();
        EXPECT_FALSE(ordner.endsWith(QLatin1Char('\\')));
        const int joker = s.leseZahl();
        const int bilder = s.leseZahl();
        const int format = s.leseZahl();
        EXPECT_TRUE(s.amEnde()) << "a description file holds exactly five items";
        EXPECT_GE(format, 0);
        EXPECT_LE(format, 3);
        pruefeGruppenOrdner(pfad(QStringLiteral("DLO/") + ordner), bilder, joker);
    }
}

TEST(Datenbaum, WebseitenFuerJedeAdresse)
{
    // Webadresse::Links lists the pages to check, and each must exist, be HTML5 and carry a title.
    for (const Webseite* seite : Webadresse::Links) {
        const QString a = QLatin1String(seite->adresse);
        SCOPED_TRACE(a.toStdString());
        const QString html = SeitenHtml(*seite);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        EXPECT_FALSE(SeitenTitel(*seite).isEmpty());
        // Links between the pages lead to pages that exist, and to a part of the page that exists.
        qsizetype pos = 0;
        while ((pos = html.indexOf(QStringLiteral("href=\""), pos)) >= 0) {
            pos += 6;
            const QString ziel = html.mid(pos, html.indexOf(u'"', pos) - pos);
            // The href value runs up to the next quote. A target of only "#anchor" points into the
            // same page, so the file is the current page's own name. Every target is resolved from
            // the folder of the current page.
            const QString datei = ziel.section(u'#', 0, 0).isEmpty() ? QFileInfo(a).fileName() : ziel.section(u'#', 0, 0);
            QFile zielSeite(pfad(QFileInfo(a).path() + QLatin1Char('/') + datei));
            ASSERT_TRUE(zielSeite.open(QIODevice::ReadOnly)) << ziel.toStdString();
            const QString anker = ziel.section(u'#', 1);
            if (!anker.isEmpty()) {
                // An anchor counts as present when the target page holds id="anchor" with exactly
                // that spelling.
                EXPECT_TRUE(QString::fromUtf8(zielSeite.readAll()).contains(QStringLiteral("id=\"%1\"").arg(anker)))
                    << ziel.toStdString();
            }
        }
    }
}

// The files a page shows as samples, in the form a text editor shows them.
QStringList Beispiele(const QString& html)
{
    // This collects the text of every <pre class="datei"> block, in page order, and decodes the
    // four entities the pages use. &amp; is decoded last so that an escaped entity stays literal.
    QStringList beispiele;
    qsizetype pos = 0;
    const QString anfang = QStringLiteral("<pre class=\"datei\">");
    while ((pos = html.indexOf(anfang, pos)) >= 0) {
        pos += anfang.size();
        QString text = html.mid(pos, html.indexOf(QStringLiteral("</pre>"), pos) - pos);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        beispiele << text;
    }
    return beispiele;
}

QString AlsText(const QString& relativ)
{
    QFile datei(pfad(relativ));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << relativ.toStdString();
    // The game's files are Windows-1252 text with CRLF line ends. Decoding them that way, trimming
    // them and turning CRLF into LF makes them comparable with a sample taken from the HTML.
    QStringDecoder dekoder("Windows-1252");
    const QString text = dekoder(datei.readAll());
    return text.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The pages on the two files a family writes show the very files the game ships, and the game's
// own readers read every sample the pages show: what a page teaches is what the game accepts.
TEST(Datenbaum, WebseitenZeigenDateienWieDasSpielSieLiest)
{
    ::Datenbaum baum;
    // H() holds the program's shared state. The loaders below fill it, and the expectations read
    // what they left there. baum is a copy of the generated tree and the current folder, so the
    // files written below change only the copy.
    Haupt& h = H();
    {
        const QStringList beispiele = Beispiele(SeitenHtml(Webadresse::EigeneBilder));
        ASSERT_EQ(beispiele.size(), 2) << "the shipped table, and the same with a second group";
        EXPECT_EQ(beispiele[0], AlsText(QStringLiteral("Private.dat")));
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(n);
            // Sample n is written as Private.dat in Windows-1252 lines and loaded by the game's
            // own reader. The first sample yields one private group and the second yields two,
            // which PrivatGruppenZahl must match.
            baum.schreibe(QStringLiteral("Private.dat"), Cp1252Zeilen(beispiele[n - 1].split(u'\n')));
            ASSERT_NO_THROW(LadePrivatGruppen());
            ASSERT_EQ(h.PrivatGruppenZahl, n);
            // The shipped group is there to play.
            const QString ordner = h.GruppenOrdner[1];
            EXPECT_TRUE(QFile::exists(baum.datei(QString(ordner).replace(u'\\', u'/') + QStringLiteral("K0001.jpg"))))
                << ordner.toStdString();
        }
        // After the second sample, group 2 is the one that sample adds: folder PRI\Familie\, 1
        // joker and 60 pictures.
        EXPECT_EQ(h.GruppenOrdner[2], QStringLiteral("PRI\\Familie\\"));
        EXPECT_EQ(h.GruppenJokerzahl[2], 1);
        EXPECT_EQ(h.GruppenBilderzahl[2], 60);
    }
    {
        const QStringList beispiele = Beispiele(SeitenHtml(Webadresse::Beschreibungsdatei));
        ASSERT_EQ(beispiele.size(), 1);
        EXPECT_EQ(beispiele[0], AlsText(QStringLiteral("DLO/Beispiel.kzd")));
        // The page's sample goes in under a new name, so it is loaded on its own and not mistaken
        // for the shipped Beispiel.kzd. Loading a description file must leave exactly one group.
        baum.schreibe(QStringLiteral("DLO/VonDerSeite.kzd"), Cp1252Zeilen(beispiele[0].split(u'\n')));
        ASSERT_NO_THROW(LadeDownloadGruppe(baum.datei(QStringLiteral("DLO/VonDerSeite.kzd"))));
        EXPECT_EQ(h.AnzahlGruppen, 1);
        EXPECT_GE(h.BildFormat, 0);
        EXPECT_LE(h.BildFormat, 3);
        // DownloadOrdner is relative to DLO and ends in a backslash, like the private folders.
        EXPECT_TRUE(QFile::exists(baum.datei(QStringLiteral("DLO/") + QString(h.DownloadOrdner).replace(u'\\', u'/')
                                             + QStringLiteral("K0001.jpg"))))
            << h.DownloadOrdner.toStdString();
    }
}

// The page of the picture groups names each group that comes with the game, by its English title.
TEST(Datenbaum, WebseiteDerBildergruppenNenntJedeGruppe)
{
    ::Datenbaum baum;
    // The groups are loaded first, then LadeSprachDatei with Sprache "E" sets their English names.
    // Each name must then appear as a whole table cell, HTML-escaped as the page writes it.
    ASSERT_TRUE(LadeStandardGruppen());
    H().Sprache = QStringLiteral("E");
    LadeSprachDatei();
    ASSERT_GT(H().AnzahlGruppen, 1);
    const QString html = SeitenHtml(Webadresse::Bildergruppen);
    for (int i = 1; i <= H().AnzahlGruppen; ++i)
        EXPECT_TRUE(html.contains(QStringLiteral("<td>") + H().GruppenName[i].toHtmlEscaped() + QStringLiteral("</td>")))
            << H().GruppenName[i].toStdString();
}

TEST(Datenbaum, DesignBilderDesProgramms)
{
    struct DesignBild {
        const char* name;
        int breite, hoehe;
        bool zeiger;   // a pointer: transparent around the hand
    };
    // Pointer entries are the 32 x 32 hands and icons marked true; all other entries are drawn
    // pictures checked only for their size.
    const DesignBild bilder[] = {
        {Design::Fensterhand, 32, 32, true}, {Design::Zeigehand, 32, 32, true},
        {Design::Tischhand, 32, 32, true}, {Design::RechtsHand, 32, 32, true},
        {Design::EndeMaus, 32, 32, true}, {Design::Hand1, 32, 32, true}, {Design::Hand2, 32, 32, true},
        {Design::Hand5, 32, 32, true}, {Design::Hand6, 32, 32, true}, {Design::Hand_normal, 32, 32, true},
        {Design::Joker_Ikon, 32, 32, true}, {Design::Bonus_Ikon, 32, 32, true},
        {Design::Hand_ENDE, 32, 32, true}, {Design::Hand_END, 32, 32, true}, {Design::Hand_FIN, 32, 32, true},
        {Design::Hand_EINDE, 32, 32, true}, {Design::NamenEin, 172, 25, false},
        {Design::NamenAus, 172, 25, false}, {Design::Ampel_aus, 50, 50, false},
        {Design::Ampel_gelb, 50, 50, false}, {Design::Ampel_rot, 50, 50, false},
        {Design::Face0, 32, 32, false}, {Design::Face1, 32, 32, false}, {Design::Face2, 32, 32, false},
        {Design::Face3, 32, 32, false}, {Design::Face4, 32, 32, false}, {Design::Face5, 32, 32, false},
        {Design::PunkteDeko, 55, 47, false}, {Design::Auge, 38, 26, false},
        {Design::Pfeil_leer, 70, 33, false}, {Design::StartOK, 50, 50, false},
        {Design::Optionen_normal, 50, 50, false}, {Design::InfoKnopf, 50, 50, false},
    };
    for (const DesignBild& b : bilder) {
        const QImage bild = Design::Bild(QString::fromLatin1(b.name)).toImage();
        ASSERT_FALSE(bild.isNull()) << b.name;
        EXPECT_EQ(bild.size(), QSize(b.breite, b.hoehe)) << b.name;
        if (b.zeiger) {
            EXPECT_TRUE(bild.hasAlphaChannel()) << b.name;
            // A pointer must have an alpha channel and a fully transparent top-left pixel, so the
            // corner around the hand is not painted opaque.
            EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << b.name;
        }
    }
    EXPECT_FALSE(Design::Bild(QString::fromLatin1(Design::Programmsymbol)).isNull());
    // Every button of a window shows the same pointer: one decoded copy serves them all.
    const QPixmap zeiger = Design::Bild(QString::fromLatin1(Design::Zeigehand));
    // Equal cacheKey values show the same pixmap: a second Design::Bild call returns the cached
    // copy, and Design::Cursor is built on that same pixmap.
    EXPECT_EQ(Design::Bild(QString::fromLatin1(Design::Zeigehand)).cacheKey(), zeiger.cacheKey());
    EXPECT_EQ(Design::Cursor(QString::fromLatin1(Design::Zeigehand)).pixmap().cacheKey(), zeiger.cacheKey());
    // A button's design picture is its normal picture file.
    for (const BildGroesse& b : kGra) {
        const QString name = QString::fromUtf8(b.datei);
        if (name.endsWith(QLatin1String(".ico")))
            continue;
        // The .ico cursors are skipped. Every other picture in kGra must come back from
        // Design::Knopf at its table size.
        EXPECT_EQ(Design::Knopf(name).size(), QSize(b.breite, b.hoehe)) << b.datei;
    }
}

TEST(Datenbaum, KontaktboegenFuerJedenBilderOrdner)
{
    // Each picture folder must have a contact sheet in Screenshotordner, named after the folder's
    // path with slashes turned into underscores. For example, KZData/Gra gives
    // contact_KZData_Gra.png.
    const QString boegen = Screenshotordner();
    QStringList ordner = {QStringLiteral("KZData/Gra")};
    for (const char* o : kRueckenOrdner)
        ordner << QStringLiteral("KZData/") + QLatin1String(o);
    for (const Gruppe& g : leseStandardGruppen(leseMaxima().gruppen))
        ordner << QStringLiteral("KZKarten/") + g.ordner;
    for (const QString& o : ordner) {
        const QString datei = boegen + QStringLiteral("/contact_") + QString(o).replace(QLatin1Char('/'), QLatin1Char('_'))
                            + QStringLiteral(".png");
        EXPECT_FALSE(QImage(datei).isNull()) << datei.toStdString();
    }
}

}
