/*
 * Builds a demo program folder in an order that matters: the folders first, since the later steps
 * write into them, then the catalogue, the edition file, the pictures and last the FLX files,
 * whose names come from the catalogue just written. A step that fails throws, and what earlier
 * steps wrote stays.
 */
#include "lib/DemoProgramFolder.h"

#include "app/ProgramPaths.h"
#include "catalogue/CatalogueError.h"
#include "catalogue/CatalogueOpener.h"
#include "catalogue/CatalogueSchema.h"
#include "lib/DemoFlxFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

namespace trevik {
namespace {

const char* const kFolders[] = {"Database",  "data/comum",      "data/log",  "flx",       "glyph",
                                "png",       "swf/00001/00000", "swf/00002", "swf/00003", "swf/00004",
                                "swf/00005", "swf/00006",       "swf/00007", "swf/00008"};

QString resourceText(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw CatalogueError(QStringLiteral("%1 is missing from the program").arg(name));
    return QString::fromUtf8(file.readAll());
}

void writeCatalogue(const QString& target)
{
    // Refuses while a running program holds the old catalogue.
    if (QFile::exists(target))
        CatalogueOpener::openExclusive(target, CatalogueOpener::Verify::Nothing);
    // Built under another name beside the target, so a failing statement leaves the old catalogue
    // as it was. A scratch file left by a broken run must go first, or the schema would meet
    // tables that already exist.
    const QString scratch = target + QStringLiteral(".new");
    QFile::remove(scratch);
    {
        SqliteDatabase db = SqliteDatabase::openOrCreate(scratch);
        db.exec(QStringLiteral("BEGIN"));
        db.exec(CatalogueSchema::sql());
        db.exec(resourceText(QStringLiteral(":/catalogue/demo.sql")));
        db.exec(QStringLiteral("COMMIT"));
    }
    // QFile::rename does not overwrite, so the old file goes first; the block above has ended the
    // database object's life by then.
    QFile::remove(target);
    if (!QFile::rename(scratch, target))
        throw CatalogueError(QStringLiteral("Cannot write the catalogue %1").arg(target));
}

void writeText(const QString& fileName, const QByteArray& text)
{
    // QSaveFile puts the new text in place only at commit, so a short write keeps the old file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw CatalogueError(QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString()));
}

// The dialog glyphs and the header logo that the program ships.
void writePictures(const QString& programFolder)
{
    const QString root = QStringLiteral(":/pictures/");
    QDirIterator pictures(root, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString picture = pictures.next();
        QFile file(picture);
        if (!file.open(QIODevice::ReadOnly))
            throw CatalogueError(QStringLiteral("%1 is missing from the program").arg(picture));
        // For example, :/pictures/png/a.png becomes png/a.png under the program folder. QSaveFile
        // makes no folders, so a picture's folder has to be in kFolders.
        writeText(programFolder + picture.mid(root.size()), file.readAll());
    }
}

} // namespace

void DemoProgramFolder::write(const QString& programFolder)
{
    const ProgramPaths paths(programFolder);
    for (const char* folder : kFolders) {
        if (!QDir().mkpath(paths.programFolder() + QString::fromLatin1(folder)))
            throw CatalogueError(
                QStringLiteral("Cannot create the folder %1%2").arg(paths.programFolder(), folder));
    }
    writeCatalogue(paths.catalogueFile());
    // The edition file is read by the Windows programs too, hence CRLF.
    writeText(paths.softwareIni(), QByteArrayLiteral("[software]\r\nfabricante=Quelvar\r\n"));
    writePictures(paths.programFolder());
    // The scanner programs of the demo's systems, with the key setting that unscrambles them.
    writeDemoFlxFiles(paths.programFolder());
}

} // namespace trevik
