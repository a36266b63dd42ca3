// The tests' own data trees: each looks like the generated tree, and whatever a test does to its
// tree never reaches the tree it was made from.
#include "TestHilfe.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every file below a folder with its contents, by relative path.
std::map<QString, QByteArray> Inhalte(const QString& wurzel)
{
    std::map<QString, QByteArray> inhalte;
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        inhalte[QDir(wurzel).relativeFilePath(pfad)] = f.readAll();
    }
    return inhalte;
}

bool DieselbeDatei(const QString& a, const QString& b)
{
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString());
}

// A small tree to make test trees from: a file the program writes, a shared picture, a group. Its
// files are an hour old, as a generated tree is older than the tests that share it.
class Quelle {
public:
    Quelle()
    {
        schreibe("Private.dat", "0\r\n");
        schreibe("KZData/KZ_Start.ini", "\"Kazumbo Plus Starteinstellungen 1\"\r\n");
        schreibe("KZData/Gra/Knopf.jpg", "Knopf");
        schreibe("KZKarten/Tiere/K0001.jpg", "Bild 1");
    }
    QString pfad() const { return m_ordner.path(); }
    QString datei(const QString& relativ) const { return m_ordner.path() + u'/' + relativ; }

private:
    void schreibe(const char* relativ, const QByteArray& inhalt)
    {
        const QString p = datei(QString::fromUtf8(relativ));
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QTemporaryDir m_ordner;
};

}

TEST(DatenbaumKopie, HatJedeDateiDesErzeugtenBaums)
{
    const QString erzeugt = QStringLiteral(KAZUMBO_DATA_DIR);
    Datenbaum baum;
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(baum.basis()).canonicalPath());
    const auto vorlage = Inhalte(erzeugt);
    ASSERT_GT(vorlage.size(), 1000u);
    EXPECT_EQ(Inhalte(baum.basis()), vorlage);
}

TEST(DatenbaumKopie, KopiertDieDateienDesProgrammsUndTeiltDieAnderen)
{
    Quelle quelle;
    Datenbaum baum(quelle.pfad());
    EXPECT_EQ(Inhalte(baum.basis()), Inhalte(quelle.pfad()));
    for (const char* eigen : {"Private.dat", "KZData/KZ_Start.ini"})
        EXPECT_FALSE(DieselbeDatei(baum.datei(QString::fromUtf8(eigen)), quelle.datei(QString::fromUtf8(eigen))))
            << eigen;
    for (const char* geteilt : {"KZData/Gra/Knopf.jpg", "KZKarten/Tiere/K0001.jpg"})
        EXPECT_TRUE(DieselbeDatei(baum.datei(QString::fromUtf8(geteilt)), quelle.datei(QString::fromUtf8(geteilt))))
            << geteilt;
}

TEST(DatenbaumKopie, WasEinTestAnSeinemBaumAendertBleibtInIhm)
{
    struct Fall {
        const char* name;
        std::function<void(const Datenbaum&)> aendere;
    };
    const std::vector<Fall> faelle{
        {"a shared picture written anew", [](const Datenbaum& b) { b.schreibe(QStringLiteral("KZData/Gra/Knopf.jpg"), "neu"); }},
        {"a file the program writes, changed in place",
         [](const Datenbaum& b) {
             QFile f(b.datei(QStringLiteral("KZData/KZ_Start.ini")));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
             f.write("\"[Sprache]\"\r\n");
         }},
        {"a shared picture removed", [](const Datenbaum& b) { ASSERT_TRUE(QFile::remove(b.datei(QStringLiteral("KZKarten/Tiere/K0001.jpg")))); }},
        {"a shared picture renamed",
         [](const Datenbaum& b) {
             ASSERT_TRUE(QFile::rename(b.datei(QStringLiteral("KZData/Gra/Knopf.jpg")), b.datei(QStringLiteral("KZData/Gra/knopf2.jpg"))));
         }},
        {"the data folder removed", [](const Datenbaum& b) { ASSERT_TRUE(QDir(b.datei(QStringLiteral("KZData"))).removeRecursively()); }},
        {"a new picture beside the shared ones", [](const Datenbaum& b) { b.schreibe(QStringLiteral("KZKarten/Tiere/K0002.jpg"), "Bild 2"); }},
    };
    Quelle quelle;
    const auto vorher = Inhalte(quelle.pfad());
    for (const Fall& f : faelle) {
        {
            Datenbaum baum(quelle.pfad());
            f.aendere(baum);
        }
        EXPECT_EQ(Inhalte(quelle.pfad()), vorher) << f.name;
    }
}

TEST(DatenbaumKopie, EineGeteilteDateiAnOrtUndStelleGeaendertLaesstDenTestScheitern)
{
    Quelle quelle;
    EXPECT_NONFATAL_FAILURE(
        {
            Datenbaum baum(quelle.pfad());
            QFile f(baum.datei(QStringLiteral("KZData/Gra/Knopf.jpg")));
            if (f.open(QIODevice::WriteOnly | QIODevice::Append))
                f.write("durch die Verknuepfung");
        },
        "KZData/Gra/Knopf.jpg");
}

// A tree at a fixed place lies there, whatever a run that broke off left; while it lives no other
// tree of its name can take the place, and when it ends the place is free and empty again.
TEST(DatenbaumKopie, EinBaumAnFestemOrt)
{
    const QString name = QStringLiteral("Kazumbo Datenbaum am festen Ort");
    const QString ort = QDir::tempPath() + u'/' + name;
    LegeDatei(ort + QStringLiteral("/DLO/Liegengeblieben.kzd"), "von einem Lauf, der abbrach");
    {
        Datenbaum baum(Datenbaum::FesterOrt{name});
        EXPECT_EQ(baum.basis(), ort + u'/');
        EXPECT_EQ(DateiInhalt(baum.datei(QStringLiteral("DLO/Beispiel.kzd"))),
                  DateiInhalt(QStringLiteral(KAZUMBO_DATA_DIR "/DLO/Beispiel.kzd")));
        EXPECT_FALSE(QFileInfo::exists(baum.datei(QStringLiteral("DLO/Liegengeblieben.kzd"))));
        QLockFile andere(ort + QStringLiteral(".lock"));
        EXPECT_FALSE(andere.tryLock(0));
    }
    EXPECT_FALSE(QFileInfo::exists(ort));
    QLockFile andere(ort + QStringLiteral(".lock"));
    EXPECT_TRUE(andere.tryLock(0));
}
