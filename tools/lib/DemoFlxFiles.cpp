/*
 * Fills a program folder with demo FLX files: a key file and, for each usable name in the
 * catalogue's INFO_FLX table, an image made up from that name and encoded. The same key goes into
 * flx.ini and into the encoding, so the two must change together. Files already there under the
 * same names are replaced.
 */
#include "lib/DemoFlxFiles.h"

#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "catalogue/TvBdDezo.h"
#include "lib/FlxEncoder.h"
#include "loading/DecodificaFlx.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace trevik {

const QString DemoFlxSql::InfoFlx = QStringLiteral("SELECT ARQUIVO_FLX FROM INFO_FLX ORDER BY CODIGO_FLX");

namespace {

// Used by the demo's files only: a shop's installation has its own.
const FlxKey kDemoKey{{0x5A, 0x13, 0xC7, 0x88, 0x2E, 0xF1, 0x64, 0x09, 0xB3, 0x7D, 0x40, 0xE6, 0x91, 0x1F,
                       0xAC, 0x35, 0xD8, 0x6B, 0x02},
                      0x2A};

// QSaveFile writes to a temporary file that commit() moves into place, so a failed write leaves an
// earlier file as it was. commit() is reached only when all the bytes were taken.
void writeBytes(const QString& file, const QByteArray& bytes)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw TrevikError(QStringLiteral("Cannot write %1: %2").arg(file, out.errorString()));
}

// An image that tells one program from another: hash blocks of its name, the last byte 0.
QByteArray demoImage(const QString& name)
{
    QByteArray image;
    QByteArray block = name.toUtf8();
    // Each 32-byte block is the hash of the one before, so a name gives the same image on every
    // run. The loop may overshoot the size, and truncate() cuts off the rest.
    while (image.size() < kFlxImageSize) {
        block = QCryptographicHash::hash(block, QCryptographicHash::Sha256);
        image += block;
    }
    image.truncate(kFlxImageSize);
    image[kFlxImageSize - 1] = '\0';
    return image;
}

QStringList programNames(const QString& catalogueFile)
{
    TvBdDezo db;
    db.connect(catalogueFile);
    db.ExecutaSql(&db.ibqAux, DemoFlxSql::InfoFlx);
    QStringList names;
    forEachRow(db.ibqAux, [&names](const QuerySlot& row) {
        names << row.FieldByName(QStringLiteral("ARQUIVO_FLX")).AsString();
    });
    db.close();
    return names;
}

} // namespace

void writeDemoFlxFiles(const QString& programFolder)
{
    const ProgramPaths paths(programFolder);
    const QString keyFile = paths.programFolder() + QStringLiteral("data/comum/flx.ini");
    QDir().mkpath(QFileInfo(keyFile).absolutePath());
    writeBytes(keyFile, flxKeyIniText(kDemoKey));
    const QString folder = paths.programFolder() + QStringLiteral("flx/");
    QDir().mkpath(folder);
    // The test for a leading dot rules out "." and ".." too. A skipped name gets no file and
    // raises no error.
    for (const QString& name : programNames(paths.catalogueFile())) {
        // Only bare names: a catalogue row must not place files outside the folder.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
            name.startsWith(QLatin1Char('.')))
            continue;
        writeBytes(folder + name, CodificaFlx(demoImage(name), kDemoKey));
    }
}

} // namespace trevik
