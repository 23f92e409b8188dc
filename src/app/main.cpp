#include "app/ProgramVersion.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trevik"));
    QCoreApplication::setApplicationVersion(trevik::VersaoPrograma());

    if (QCoreApplication::arguments().contains(QStringLiteral("--version"))) {
        std::printf("Trevik %s\n", qPrintable(trevik::VersaoPrograma()));
        return 0;
    }
    std::printf("Trevik %s\n", qPrintable(trevik::VersaoPrograma()));
    return 0;
}
