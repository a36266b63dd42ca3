// Placeholder bodies; the shared procedures are built out in their own change.
#include "Routinen.h"
#include "Haupt.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>

FensterDienste& Dienste()
{
    static FensterDienste dienste{
        {},
        [] { QApplication::closeAllWindows(); std::exit(0); },
        [](const QString& text) { QMessageBox::information(nullptr, QStringLiteral("Kazumbo Plus"), text); }};
    return dienste;
}

const KartenVorgabe& Vorgabe(int) { static KartenVorgabe v{15, 6, 1, 2}; return v; }
void SetzeKartenzahl(int) {}
void LeseStartIni() {}
void SchreibeStartIni() {}
void LeseMaxIni() {}
void LadeStandardGruppen() {}
void LadeKartenDaten() {}
void LadePrivatGruppen() {}
void LadeSprachDatei() {}
void LadeNamenListe() {}
bool SpeichereNamenListe() { return true; }
void ZaehleMitspieler() {}
void BildeNummernName(const QString& vorlage, int) { H().Dateiname = vorlage; }
void SpieleTon(const QString&) {}
void ZentriereFenster(QWidget*, int) {}
void SetzeDickenRand(QWidget*) {}
void OeffneWebseite(const QString&) {}
void EntladeAlleFenster() {}
void ErmittleOrdner() {}

void SetzePfade(const QString& basisPfad)
{
    Haupt& h = H();
    h.BasisPfad = basisPfad;
    if (!h.BasisPfad.endsWith(u'/') && !h.BasisPfad.endsWith(u'\\'))
        h.BasisPfad += u'/';
    h.DatenPfad = h.BasisPfad + QStringLiteral("KZData\\");
    h.GraPfad = h.BasisPfad + QStringLiteral("KZData\\Gra\\");
    h.TonPfad = h.BasisPfad + QStringLiteral("KZData\\Ton\\");
    h.RueckenPfadN = h.BasisPfad + QStringLiteral("KZData\\XRn\\");
    h.RueckenPfadR = h.BasisPfad + QStringLiteral("KZData\\XRr\\");
    h.RueckenPfadR2 = h.BasisPfad + QStringLiteral("KZData\\XRr2\\");
    h.RueckenPfadR3 = h.BasisPfad + QStringLiteral("KZData\\XRr3\\");
    h.RueckenPfad = h.RueckenPfadN;
}
