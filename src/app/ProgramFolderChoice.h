#pragma once

#include <QString>
#include <QStringList>

namespace trevik {

// The folders a program started without a named folder may run on.
struct ProgramFolderPlaces
{
    QString exeFolder;
    QString shopFolder;  // shared by the shop's users; holds the catalogue the shop installed
    QString userDemo;    // the user's own copy of the demo
    QString shippedDemo; // the read-only demo copied to userDemo
};

enum class ProgramFolderKind {
    Named,         // --home or TREVIK_HOME
    BesideProgram, // the executable's folder holds a Database folder (a portable copy, or a build)
    Shop,
    UserDemo,
    NewUserDemo, // userDemo, still to be copied from shippedDemo
};

struct ProgramFolderChoice
{
    QString folder;
    ProgramFolderKind kind;
};

// The folder named by "--home DIR" or TREVIK_HOME; else the executable's folder when it holds a Database
// folder; else the shop's folder when it holds a catalogue; else the user's demo (new when it holds no
// catalogue yet). Without a shipped demo either, the executable's folder.
ProgramFolderChoice chooseProgramFolder(const QStringList& arguments, const QString& homeFromEnvironment,
                                        const ProgramFolderPlaces& places);

// The places of an installed program with this executable folder: the shop's folder under /var/lib and
// the user's demo under the user's data folder, whose parent also takes the shared "comuns" folder.
ProgramFolderPlaces installedProgramFolderPlaces(const QString& exeFolder);

// Copies the shipped demo to the user's folder, with the stand-in diagnostic program, through a scratch
// folder so that a copy cut short is never taken for a demo. Throws TrevikError when it cannot.
void writeUserDemo(const QString& shippedDemo, const QString& standinProgram, const QString& userDemo);

} // namespace trevik
