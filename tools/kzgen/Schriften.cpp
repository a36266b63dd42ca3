// The game's own fonts (see shared/Schriftschnitte.h): copies of the Liberation faces with a family
// name of their own, and the fonts the generator draws with.
//
// A face is copied byte for byte except its name table, where the records that name the family
// (family, unique name, full name, PostScript name) are written anew; the outlines, metrics and
// hinting stay as they are, so a copy draws exactly as the face it comes from. The font's table
// directory and checksums are brought up to date with the new table.
#include "Teile.h"
#include "Zeichnen.h"

#include "shared/Schriftschnitte.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace kzgen {

namespace {

[[noreturn]] void stopp(const QString& text)
{
    std::fprintf(stderr, "kzgen: %s\n", qPrintable(text));
    std::exit(1);
}

quint16 lies16(const QByteArray& d, qsizetype stelle)
{
    return qFromBigEndian<quint16>(d.constData() + stelle);
}

quint32 lies32(const QByteArray& d, qsizetype stelle)
{
    return qFromBigEndian<quint32>(d.constData() + stelle);
}

void haenge16an(QByteArray& d, quint16 wert)
{
    char b[2];
    qToBigEndian(wert, b);
    d.append(b, 2);
}

void setze32(QByteArray& d, qsizetype stelle, quint32 wert)
{
    qToBigEndian(wert, d.data() + stelle);
}

// The sum of the bytes taken four at a time as big-endian numbers, the last ones padded with zeros:
// the checksum of a font table and of a whole font file.
quint32 pruefsumme(QByteArray d)
{
    d.append((4 - d.size() % 4) % 4, '\0');
    quint32 summe = 0;
    for (qsizetype i = 0; i < d.size(); i += 4)
        summe += lies32(d, i);
    return summe;
}

struct Eintrag {
    quint16 plattform, kodierung, sprache, name;
    QByteArray text;
};

// A name record's text as its platform keeps it: UTF-16 big-endian for Unicode and Windows, one
// byte a character for the Macintosh (the names written here are plain ASCII).
QString entschluessle(const Eintrag& e)
{
    if (e.plattform == 1)
        return QString::fromLatin1(e.text);
    QString text;
    for (qsizetype i = 0; i + 1 < e.text.size(); i += 2)
        text.append(QChar(lies16(e.text, i)));
    return text;
}

QByteArray verschluessle(quint16 plattform, const QString& text)
{
    if (plattform == 1)
        return text.toLatin1();
    QByteArray d;
    for (const QChar c : text)
        haenge16an(d, c.unicode());
    return d;
}

// The records of a name table (format 0, the only one the Liberation faces use).
std::vector<Eintrag> leseNamen(const QByteArray& tabelle, const QString& datei)
{
    if (tabelle.size() < 6 || lies16(tabelle, 0) != 0)
        stopp(QStringLiteral("%1: its name table is not one of format 0").arg(datei));
    const quint16 anzahl = lies16(tabelle, 2), speicher = lies16(tabelle, 4);
    if (6 + 12 * anzahl > tabelle.size())
        stopp(QStringLiteral("%1: its name table is cut short").arg(datei));
    std::vector<Eintrag> eintraege;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype r = 6 + 12 * i;
        const qsizetype anfang = speicher + lies16(tabelle, r + 10), laenge = lies16(tabelle, r + 8);
        if (anfang + laenge > tabelle.size())
            stopp(QStringLiteral("%1: a name of its name table lies outside it").arg(datei));
        eintraege.push_back({lies16(tabelle, r), lies16(tabelle, r + 2), lies16(tabelle, r + 4), lies16(tabelle, r + 6),
                             tabelle.mid(anfang, laenge)});
    }
    return eintraege;
}

QByteArray schreibeNamen(const std::vector<Eintrag>& eintraege)
{
    QByteArray kopf, texte;
    haenge16an(kopf, 0);
    haenge16an(kopf, quint16(eintraege.size()));
    haenge16an(kopf, quint16(6 + 12 * eintraege.size()));
    for (const Eintrag& e : eintraege) {
        for (const quint16 wert : {e.plattform, e.kodierung, e.sprache, e.name, quint16(e.text.size()), quint16(texte.size())})
            haenge16an(kopf, wert);
        texte += e.text;
    }
    return kopf + texte;
}

// The names that tell the face apart from the one it is copied from; the others (copyright,
// version, trademark, designer, licence) stay as they are.
QString neuerName(const Eintrag& e, const Schrift::Schnitt& s)
{
    const QString familie = QLatin1String(s.familie), stil = QLatin1String(s.stil);
    const QString voll = stil == QLatin1String("Regular") ? familie : familie + u' ' + stil;
    switch (e.name) {
    case 1:   // family
    case 16:  // typographic family
        return familie;
    case 3:   // unique name
        return QStringLiteral("Kazumbo Plus: ") + voll;
    case 4:   // full name
    case 18:  // full name on the Macintosh
        return voll;
    case 6:   // PostScript name
        return QString(familie).remove(u' ') + u'-' + QString(stil).remove(u' ');
    default:
        return {};
    }
}

// The face copied with its new names.
QByteArray benenneUm(const QByteArray& schrift, const Schrift::Schnitt& s, const QString& datei)
{
    if (schrift.size() < 12)
        stopp(QStringLiteral("%1 is not a font file").arg(datei));
    const int anzahl = lies16(schrift, 4);
    if (12 + 16 * anzahl > schrift.size())
        stopp(QStringLiteral("%1: its table directory is cut short").arg(datei));
    struct Tabelle {
        QByteArray kennung, inhalt;
        quint32 summe;
        quint32 anfang;  // in the file: in the copy the tables keep their order in the file
    };
    std::vector<Tabelle> tabellen;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype r = 12 + 16 * i;
        const quint32 anfang = lies32(schrift, r + 8), laenge = lies32(schrift, r + 12);
        if (qint64(anfang) + laenge > schrift.size())
            stopp(QStringLiteral("%1: a table lies outside the file").arg(datei));
        tabellen.push_back({schrift.mid(r, 4), schrift.mid(anfang, laenge), lies32(schrift, r + 4), anfang});
    }

    bool umbenannt = false;
    for (Tabelle& t : tabellen) {
        if (t.kennung == "head" && t.inhalt.size() >= 12) {
            // The file's checksum adjustment counts as zero in the table's checksum; it is set below.
            setze32(t.inhalt, 8, 0);
            t.summe = pruefsumme(t.inhalt);
        }
        if (t.kennung != "name")
            continue;
        std::vector<Eintrag> eintraege = leseNamen(t.inhalt, datei);
        for (Eintrag& e : eintraege) {
            // The face must be the one the table lists, or the copy would carry a wrong name.
            if ((e.name == 1 && entschluessle(e) != QLatin1String(s.quellFamilie))
                || (e.name == 2 && entschluessle(e) != QLatin1String(s.stil)))
                stopp(QStringLiteral("%1 is \"%2\", not the face %3 %4")
                          .arg(datei, entschluessle(e), QLatin1String(s.quellFamilie), QLatin1String(s.stil)));
            const QString neu = neuerName(e, s);
            if (!neu.isEmpty()) {
                e.text = verschluessle(e.plattform, neu);
                umbenannt = umbenannt || e.name == 1;
            }
        }
        t.inhalt = schreibeNamen(eintraege);
        t.summe = pruefsumme(t.inhalt);
    }
    if (!umbenannt)
        stopp(QStringLiteral("%1 names no family to rename").arg(datei));

    // The tables in the order they lie in the file (the small ones a program reads first lie at its
    // start, so that it reads few pages of the file), the directory in its own order.
    std::vector<const Tabelle*> folge;
    for (const Tabelle& t : tabellen)
        folge.push_back(&t);
    std::stable_sort(folge.begin(), folge.end(), [](const Tabelle* a, const Tabelle* b) { return a->anfang < b->anfang; });
    QByteArray inhalt;
    std::map<const Tabelle*, qsizetype> stelle;
    const qsizetype vorne = 12 + 16 * qsizetype(tabellen.size());
    for (const Tabelle* t : folge) {
        stelle[t] = vorne + inhalt.size();
        inhalt += t->inhalt;
        inhalt.append((4 - inhalt.size() % 4) % 4, '\0');
    }
    QByteArray neu = schrift.left(12);
    qsizetype head = -1;
    for (const Tabelle& t : tabellen) {
        neu += t.kennung;
        QByteArray eintrag(12, '\0');
        setze32(eintrag, 0, t.summe);
        setze32(eintrag, 4, quint32(stelle[&t]));
        setze32(eintrag, 8, quint32(t.inhalt.size()));
        neu += eintrag;
        if (t.kennung == "head")
            head = stelle[&t];
    }
    neu += inhalt;
    if (head < 0)
        stopp(QStringLiteral("%1 has no head table").arg(datei));
    setze32(neu, head + 8, 0xB1B0AFBAu - pruefsumme(neu));
    return neu;
}

}

void schreibeSchriften(const QString& designOrdner)
{
    const QString ziel = designOrdner + u'/' + QLatin1String(Schrift::Ordner);
    QDir().mkpath(ziel);
    for (const Schrift::Schnitt& s : Schrift::Schnitte) {
        const QString quelle = QStringLiteral(KZGEN_LIBERATION) + u'/' + QLatin1String(s.quelle);
        QFile datei(quelle);
        if (!datei.open(QIODevice::ReadOnly))
            stopp(QStringLiteral("the font %1 cannot be read (%2); the game's own fonts are made from it: "
                                 "install Debian's package fonts-liberation2")
                      .arg(quelle, datei.errorString()));
        schreibeDatei(ziel + u'/' + QLatin1String(s.datei), benenneUm(datei.readAll(), s, quelle));
    }
    QFile lizenz(QStringLiteral(KZGEN_SCHRIFTLIZENZ));
    if (!lizenz.open(QIODevice::ReadOnly))
        stopp(QStringLiteral("the fonts' licence text %1 cannot be read: %2").arg(lizenz.fileName(), lizenz.errorString()));
    schreibeDatei(ziel + u'/' + QLatin1String(Schrift::Lizenz), lizenz.readAll());
}

void richteSchriftenEin(const QString& designOrdner)
{
    const QString ordner = designOrdner + u'/' + QLatin1String(Schrift::Ordner);
    const QStringList fehlen = Schrift::Registriere(ordner, Schrift::Bilder);
    if (!fehlen.isEmpty())
        stopp(QStringLiteral("the game's own fonts %1 in %2 cannot be used; the pictures are drawn with them only")
                  .arg(fehlen.join(QStringLiteral(", ")), ordner));
    if (!emojiVorhanden())
        stopp(QStringLiteral("the colour font Noto Color Emoji is missing; most card pictures are drawn from it: "
                             "install Debian's package fonts-noto-color-emoji"));
}

}
