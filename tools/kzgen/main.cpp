// Writes the data tree and the design pictures: kzgen <data folder> <design folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString daten = QString::fromLocal8Bit(argv[1]);
    const QString design = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(daten);
    QDir().mkpath(design);
    QFile qrc(design + QStringLiteral("/design.qrc"));
    if (!qrc.open(QIODevice::WriteOnly))
        return 1;
    QTextStream(&qrc) << "<RCC><qresource prefix=\"/design\"></qresource></RCC>\n";
    return 0;
}
