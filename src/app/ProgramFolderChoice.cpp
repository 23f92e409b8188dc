/*
 * Decides which folder the program runs on and fills the user's copy of the demo. The choice only
 * tests what is on the disk and creates nothing, so a NewUserDemo result names a folder that still
 * has to go through writeUserDemo. The catalogue file is the mark of a usable shop or demo folder,
 * which is why the copy writes it last.
 */
#include "app/ProgramFolderChoice.h"

#include "app/InstalledLayout.h"
#include "app/ProgramPaths.h"
#include "app/TrevikError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace trevik {
namespace {

bool holdsCatalogue(const QString& folder)
{
    // An empty name must be ruled out first: ProgramPaths would turn it into the current working
    // folder and test the catalogue there.
    return !folder.isEmpty() && QFileInfo(ProgramPaths(folder).catalogueFile()).isFile();
}

void copyFile(const QString& source, const QString& target)
{
    // QFile::copy does not overwrite, so callers make sure that the target is absent. The target's
    // folder is created when needed.
    if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
        throw TrevikError(QStringLiteral("Cannot copy %1 to %2").arg(source, target));
    // The shipped files are read-only; the user's copy is the user's own.
    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
}

} // namespace

ProgramFolderChoice chooseProgramFolder(const QStringList& arguments, const QString& homeFromEnvironment,
                                        const ProgramFolderPlaces& places)
{
    const QString named = ProgramPaths::namedProgramFolder(arguments, homeFromEnvironment);
    // A named folder is taken as it is, without a look at the disk.
    if (!named.isEmpty())
        return {named, ProgramFolderKind::Named};
    // The Database folder alone decides here, even without a catalogue in it, so such a folder
    // wins over the shop and the demo.
    if (QFileInfo(ProgramPaths(places.exeFolder).databaseFolder()).isDir())
        return {places.exeFolder, ProgramFolderKind::BesideProgram};
    if (holdsCatalogue(places.shopFolder))
        return {places.shopFolder, ProgramFolderKind::Shop};
    if (holdsCatalogue(places.userDemo))
        return {places.userDemo, ProgramFolderKind::UserDemo};
    // The catalogue is looked for in the shipped demo, but the folder returned is the user's,
    // which has none yet.
    if (holdsCatalogue(places.shippedDemo))
        return {places.userDemo, ProgramFolderKind::NewUserDemo};
    return {places.exeFolder, ProgramFolderKind::BesideProgram};
}

ProgramFolderPlaces installedProgramFolderPlaces(const QString& exeFolder)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {exeFolder, QStringLiteral("/var/lib/trevik/shop"), data + QStringLiteral("/trevik/demo"),
            InstalledLayout(exeFolder).shippedDemo()};
}

void writeUserDemo(const QString& shippedDemo, const QString& standinProgram, const QString& userDemo)
{
    const QString target = QDir::cleanPath(userDemo);
    const QDir source(shippedDemo);
    // Relative to the demo folder, "Database/catalogo.db", to compare with the relative names in
    // the loop.
    const QString catalogue = source.relativeFilePath(ProgramPaths(shippedDemo).catalogueFile());
    QDirIterator entries(shippedDemo, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    // A file that is already in the user's folder is kept, so a repeated run adds only what is
    // missing. The catalogue is passed over here and copied at the end.
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = source.relativeFilePath(entry.filePath());
        const QString copy = target + QLatin1Char('/') + name;
        if (entry.isDir()) {
            if (!QDir().mkpath(copy))
                throw TrevikError(QStringLiteral("Cannot create the folder %1").arg(copy));
        } else if (name != catalogue && !QFileInfo::exists(copy)) {
            copyFile(entry.filePath(), copy);
        }
    }
    const QString standin = target + QLatin1Char('/') + QFileInfo(standinProgram).fileName();
    if (QFileInfo::exists(standinProgram) && !QFileInfo::exists(standin))
        copyFile(standinProgram, standin);
    // The catalogue comes last and whole: a copy cut short holds none and is made again at the next start.
    const QString scratch = target + QLatin1Char('/') + catalogue + QStringLiteral(".new");
    // A scratch file left by a copy cut short would make copyFile fail.
    QFile::remove(scratch);
    copyFile(source.filePath(catalogue), scratch);
    // QFile::rename refuses an existing target, so a folder that already holds a catalogue ends in
    // the error.
    if (!QFile::rename(scratch, target + QLatin1Char('/') + catalogue))
        throw TrevikError(QStringLiteral("Cannot write the catalogue %1/%2").arg(target, catalogue));
}

} // namespace trevik
