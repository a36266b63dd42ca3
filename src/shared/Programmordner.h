#pragma once
#include <QString>

// The folder the program's own files are found from: its design pictures and its sound module lie
// there (the build's, beside the program) or by their path from it (where the installation put
// them), and nowhere else. It is the program's own folder; a program of the build that lies in a
// folder of its own (a test, the benchmark) names the build's folder before it shows anything.
QString ProgrammOrdner();
void SetzeProgrammOrdner(const QString& ordner);
