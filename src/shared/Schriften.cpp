/*
 * Reads the system's font configuration on a background thread and makes the game's window faces
 * ready once the application object exists. LiesSchriftenVoraus starts the thread and
 * RichteSchriftenEin joins it, so the first must run before the second. RichteSchriftenEin then
 * registers the faces from the design folder and, when all are there, makes the Sans face the
 * application font. Otherwise it builds a five-language message naming the missing files and the
 * places searched, logs it, and shows it through Dienste().meldung.
 */
#include "Schriften.h"

#include "DesignBilder.h"
#include "Etikett.h"
#include "Programmordner.h"
#include "Routinen.h"
#include "Schriftschnitte.h"
#include "Sprachtext.h"

#include <QDir>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {

// A function-local static jthread. Because a jthread joins when it is destroyed, the reading is
// still waited for at static destruction if RichteSchriftenEin never runs.
std::jthread& Vorleser()
{
    // Joined by RichteSchriftenEin, or else when the program ends.
    static std::jthread faden;
    return faden;
}

const FuenfTexte SchriftFehlt{"Eine Schrift des Spiels fehlt oder ist beschädigt",
                              "A font of the game is missing or damaged",
                              "Falta una fuente del juego o está dañada",
                              "Une police du jeu manque ou est endommagée",
                              "Een lettertype van het spel ontbreekt of is beschadigd"};
const FuenfTexte SpielEndet{"Das Spiel wird beendet.", "The game ends.", "El juego se cierra.",
                            "Le jeu se ferme.", "Het spel wordt afgesloten."};

}

void LiesSchriftenVoraus()
{
    // Move-assigning to a joinable jthread first requests a stop and then joins the old thread, so
    // a second call waits for the first reading to end before it starts another.
    Vorleser() = std::jthread([] { FcInit(); });
}

QString SchriftFehltText(const QStringList& fehlen, const QStringList& orte)
{
    QStringList wo;
    for (const QString& ort : orte)
        wo << QDir::toNativeSeparators(ort);
    return InAllenSprachen(SchriftFehlt) + QStringLiteral(":\n\n") + fehlen.join(QStringLiteral(", ")) +
           QStringLiteral("\n") + wo.join(u'\n') + QStringLiteral("\n\n") + InAllenSprachen(SpielEndet);
}

bool RichteSchriftenEin()
{
    // The background reading is waited for before any font is registered, so the font database
    // never meets a configuration that is still being read.
    if (Vorleser().joinable())
        Vorleser().join();
    const QString ordner = Design::Pfad(QLatin1String(Schrift::Ordner));
    QStringList orte;  // where the fonts are, or where they were looked for
    QStringList fehlen;
    // An empty path means no design folder holds the font folder. Every window face then counts as
    // missing, and every candidate design place, with the font folder appended, is named as looked
    // in.
    if (ordner.isEmpty()) {
        for (const QString& ort : Design::Orte(ProgrammOrdner()))
            orte << ort + u'/' + QLatin1String(Schrift::Ordner);
        for (const Schrift::Schnitt& s : Schrift::Schnitte)
            if (s.verwendung & Schrift::Fenster)
                fehlen << QLatin1String(s.datei);
    } else {
        orte << ordner;
        // Only faces marked for the windows are registered here; in the table these are Sans
        // Regular, Sans Bold and Serif Bold Italic.
        fehlen = Schrift::Registriere(ordner, Schrift::Fenster);
    }
    if (fehlen.isEmpty()) {
        // Texts of controls without a font of their design, such as tool tips, are drawn in the
        // game's own too.
        QGuiApplication::setFont(DesignSchrift(Schriftfamilie::Sans, 8.25));
        return true;
    }
    const QString text = SchriftFehltText(fehlen, orte);
    // The message goes to the error output even when no meldung service is set, as tests may leave
    // it empty.
    qWarning("kazumbo: %s", qPrintable(text));
    if (Dienste().meldung)
        Dienste().meldung(text);
    return false;
}
