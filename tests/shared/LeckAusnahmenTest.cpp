// A build with AddressSanitizer looks for leaks when a program ends. The system's D-Bus library
// keeps a little it never gives back, which is excused; a leak of the program's own is not.
#include "shared/basis/AdressSanitizer.h"

#include <QCoreApplication>
#include <QProcess>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* KindMerkmal = "KAZUMBO_LECKKIND";

void* volatile s_zeiger;

__attribute__((noinline)) void EigenesLeck()
{
    s_zeiger = new char[64];
    s_zeiger = nullptr;
}

}

TEST(LeckAusnahmen, OnlyTheSystemsDBusLibraryIsExcused)
{
    if (!MitSanitizer)
        GTEST_SKIP() << "only a build with AddressSanitizer looks for leaks";
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QString::fromLatin1(KindMerkmal), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
    umgebung.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("print_suppressions=1"));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=LeckAusnahmenKind.*")});
    ASSERT_TRUE(kind.waitForFinished(120000));
    const QByteArray ausgabe = kind.readAll();
    const qsizetype ausgenommen = ausgabe.indexOf("Suppressions used:");
    ASSERT_GE(ausgenommen, 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.left(ausgenommen).contains("EigenesLeck")) << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.left(ausgenommen).contains("libdbus")) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.mid(ausgenommen).contains("libdbus-1.so")) << ausgabe.toStdString();
}

// Runs only as the child of the test above: leaks through the D-Bus library and of its own.
TEST(LeckAusnahmenKind, LaesstEtwasLiegen)
{
    if (qEnvironmentVariableIsEmpty(KindMerkmal))
        GTEST_SKIP() << "runs in the child process of LeckAusnahmen.OnlyTheSystemsDBusLibraryIsExcused";
    void* dbus = ::dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(dbus, nullptr) << ::dlerror();
    const auto neueNachricht = reinterpret_cast<void* (*)(int)>(::dlsym(dbus, "dbus_message_new"));
    ASSERT_NE(neueNachricht, nullptr);
    s_zeiger = neueNachricht(1);
    s_zeiger = nullptr;
    EigenesLeck();
}
