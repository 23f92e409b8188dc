/*
 * Starts the program, settles its folder from the arguments, the TREVIK_HOME variable and the
 * executable's own folder, and prints the version, followed by that folder unless "--version" is
 * given.
 */
#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Must exist before arguments() and applicationDirPath() are called.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trevik"));
    QCoreApplication::setApplicationVersion(trevik::VersaoPrograma());

    const QStringList arguments = QCoreApplication::arguments();
    trevik::setProgramPaths(trevik::ProgramPaths(trevik::ProgramPaths::chooseProgramFolder(
        arguments, qEnvironmentVariable("TREVIK_HOME"), QCoreApplication::applicationDirPath())));

    std::printf("Trevik %s\n", qPrintable(trevik::VersaoPrograma()));
    if (!arguments.contains(QStringLiteral("--version")))
        std::printf("Program folder: %s\n", qPrintable(trevik::programPaths().programFolder()));
    return 0;
}
