/*
 * Turns a demo manifest into movie files below a folder. The embedded manifest is read as UTF-8
 * and handed to the text version, which parses it, builds a movie for each entry and writes it.
 * The first failure ends the run, and files written before it stay.
 */
#include "DemoMedia.h"

#include "DemoMediaManifest.h"
#include "DemoMovies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trevik {

namespace {
constexpr auto manifestResource = ":/catalogue/demo-media.tsv";
// Made by ffmpeg when the tool is built; see CMakeLists.txt for its size and rate.
constexpr auto videoResource = ":/demo-media/video.flv";
constexpr int videoWidth = 320, videoHeight = 240;
constexpr double videoRate = 10;

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

QByteArray videoMovie()
{
    QFile flv(videoResource);
    if (!flv.open(QIODevice::ReadOnly))
        return {};
    return swf::makeVideoMovie(flv.readAll(), videoWidth, videoHeight, videoRate);
}
} // namespace

bool writeDemoMediaFromManifest(const QString& manifestText, const QString& swfFolder, QString* error)
{
    const swf::DemoMediaManifest manifest = swf::parseDemoMediaManifest(manifestText);
    // The whole manifest is parsed before the first write, so a bad line leaves the folder
    // untouched.
    if (!manifest.error.isEmpty())
        return fail(error, "demo media manifest, " + manifest.error);
    QByteArray video;
    for (const swf::DemoMediaEntry& entry : manifest.entries) {
        // The video is built at the first entry that needs it and then reused; a manifest without
        // video entries never opens the resource.
        if (entry.kind == swf::DemoKind::Video && video.isEmpty() && (video = videoMovie()).isEmpty())
            return fail(error, "the demo video is missing from this build");
        const QByteArray movie = entry.kind == swf::DemoKind::Video ? video : swf::makeDemoMovie(entry.kind, entry.caption);
        const QString target = QDir(swfFolder).filePath(entry.path);
        // QSaveFile replaces the target at commit(), so a failed write keeps the older file. The
        // folder must exist before open().
        QSaveFile file(target);
        if (!QDir().mkpath(QFileInfo(target).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(movie) != movie.size() || !file.commit())
            return fail(error, QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    }
    return true;
}

bool writeDemoMedia(const QString& swfFolder, QString* error)
{
    QFile manifest(manifestResource);
    if (!manifest.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("the demo media manifest %1 is missing from this build").arg(manifestResource));
    return writeDemoMediaFromManifest(QString::fromUtf8(manifest.readAll()), swfFolder, error);
}

} // namespace trevik
