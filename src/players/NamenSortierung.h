#pragma once
#include <QString>
#include <vector>

// The two orders of a names list, on slots 1..18 of the name and flag arrays (element 0 unused).
// A slot's name and flag always move together. Names are compared by their upper-case form,
// character by character by 16-bit code (so digits before letters and Z before Ä); empty names
// go to the end. Both sorts store every name without its leading and trailing blanks; beyond
// that no name is changed or lost.

// By name.
void SortiereNamenABC(std::vector<QString>& namen, std::vector<int>& aktiv);
// Slots marked as playing (flag exactly 1) first, each group by name.
void SortiereAktiveVorne(std::vector<QString>& namen, std::vector<int>& aktiv);

// The same on the current names list of the shared state.
void SortiereNamenABC();
void SortiereAktiveVorne();

// A name without its leading and trailing blanks (blanks only, not tabs).
QString OhneRandBlanks(const QString& name);
// True when a name holds nothing but blanks.
bool IstLeererName(const QString& name);
