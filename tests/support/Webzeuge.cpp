/*
 * Webzeuge and the single Browserwache both catch URLs by registering their oeffne slot as the
 * QDesktopServices handler for the schemes in Schemata. A Webzeuge takes the handlers over while
 * it lives and gives them back to the guard when it is destroyed. SeitenHtml, SeitenTitel and
 * PruefeSeitenname read the generated pages so that a window's page name can be compared with
 * them.
 */
#include "Webzeuge.h"

#include "shared/Sprachtext.h"
#include "shared/Webadressen.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Only URLs with these schemes are redirected; a URL with any other scheme is not caught by these
// handlers.
const char* const Schemata[] = {"file", "http", "https", "mailto"};

// Einrichten creates this once and it is never deleted, so it outlives every Webzeuge that hands
// the handlers back to it.
Browserwache* Wache = nullptr;

// setUrlHandler invokes the slot named by the string "oeffne", so both classes must keep a slot of
// that exact name. A null object removes the handlers instead of setting them.
void Vermittle(QObject* an)
{
    for (const char* schema : Schemata) {
        if (an)
            QDesktopServices::setUrlHandler(QLatin1String(schema), an, "oeffne");
        else
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
}
}

Webzeuge::Webzeuge()
{
    Vermittle(this);
}

Webzeuge::~Webzeuge()
{
    // If Einrichten has not run, Wache is still null, and the handlers are removed instead of
    // being handed to a guard.
    Vermittle(Wache);
}

void Webzeuge::oeffne(const QUrl& adresse)
{
    adressen << adresse;
}

void Browserwache::Einrichten()
{
    if (!Wache)
        Wache = new Browserwache;
    Vermittle(Wache);
}

void Browserwache::oeffne(const QUrl& adresse)
{
    ADD_FAILURE() << "the browser was asked for " << adresse.toString().toStdString()
                  << " without the stand-in Webzeuge";
}

QString SeitenHtml(const Webseite& seite)
{
    QFile datei(QStringLiteral(KAZUMBO_DATA_DIR "/") + QLatin1String(seite.adresse));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

QString SeitenTitel(const Webseite& seite)
{
    // section("<title>", 1) keeps what follows the first <title>, and section("</title>", 0, 0)
    // cuts at the first </title> after it. A page with no <title> gives an empty string.
    QString titel = SeitenHtml(seite).section(QStringLiteral("<title>"), 1).section(QStringLiteral("</title>"), 0, 0);
    titel.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // &amp; is decoded last, so "&amp;lt;" becomes the literal text "&lt;" and not "<".
    titel.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return titel;
}

void PruefeSeitenname(const QString& name, const Webseite& seite, const QString& sprache)
{
    // SprachIndex gives a negative index for a code that names no language, and that falls back to
    // entry 0.
    const int i = SprachIndex(sprache);
    const char* titel = seite.titel[static_cast<size_t>(i < 0 ? 0 : i)];
    ASSERT_NE(titel, nullptr) << seite.adresse << " has no title in " << sprache.toStdString();
    const QString erwartet = QString::fromUtf8(titel);
    EXPECT_TRUE(name.contains(erwartet)) << name.toStdString() << " does not name " << erwartet.toStdString();
    // The page's own title joins one title per language with " · ". The expected title must
    // therefore equal one whole part, not merely appear inside another part.
    EXPECT_TRUE(SeitenTitel(seite).split(QStringLiteral(" · ")).contains(erwartet))
        << erwartet.toStdString() << " is not the title of " << seite.adresse;
    // The pattern matches a slash or backslash, an ".htm" or ".html" ending at a word boundary, or
    // the data folder's name in any case.
    static const QRegularExpression pfad(QStringLiteral("[/\\\\]|\\.html?\\b|KZData"),
                                         QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(pfad.match(name).hasMatch()) << "a path shows: " << name.toStdString();
}
