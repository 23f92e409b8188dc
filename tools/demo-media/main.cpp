// trevik-swf: writes the demo catalogue's movies, or one movie of a kind (for previews and tests).
#include "DemoMedia.h"
#include "DemoMovies.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: trevik-swf demo SWF_FOLDER [MANIFEST.tsv]\n"
                           "       trevik-swf movie KIND OUT.swf [CAPTION]\n"
                           "KIND: drawing check wiring trace trace-steady trace-sine trace-pulse trace-ramp photo\n"
                           "      location connector adapter video testcard\n";
    return 2;
}

int failure(const QString& message)
{
    QTextStream(stderr) << "trevik-swf: " << message << "\n";
    return 1;
}

// Handles the movie command: args holds the program name, "movie", the kind, the output path and
// perhaps a caption. Returns the process exit code.
int writeOne(const QStringList& args)
{
    // value() gives an empty string for a missing index, so an omitted caption simply arrives
    // empty.
    const auto kind = trevik::swf::demoKindFromName(args.value(2));
    if (!kind)
        return usage();
    if (*kind == trevik::swf::DemoKind::Video) {
        // A one-entry manifest, so that the video comes from the same place as the demo's.
        QString error;
        const QString out = args.value(3);
        // The output path is split into the file name, which goes into the manifest line, and the
        // folder to write to. For clips/a.swf the line is a.swf, a tab, video and a tab, and the
        // folder is clips.
        return trevik::writeDemoMediaFromManifest(QFileInfo(out).fileName() + "\tvideo\t", QFileInfo(out).path(), &error)
                   ? 0
                   : failure(error);
    }
    const QByteArray movie = trevik::swf::makeDemoMovie(*kind, args.value(4));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing movie as it was.
    QSaveFile file(args.value(3));
    if (!file.open(QIODevice::WriteOnly) || file.write(movie) != movie.size() || !file.commit())
        return failure(QStringLiteral("cannot write %1: %2").arg(args.value(3), file.errorString()));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The count includes the program name: 3 means a folder only, 4 adds a manifest. Any other
    // count falls through to the usage text.
    if (args.value(1) == "demo" && (args.size() == 3 || args.size() == 4)) {
        QString error;
        bool ok;
        if (args.size() == 4) {
            QFile manifest(args[3]);
            if (!manifest.open(QIODevice::ReadOnly))
                return failure(QStringLiteral("cannot read %1: %2").arg(args[3], manifest.errorString()));
            // The manifest is read as UTF-8 in one piece; without one, writeDemoMedia is called
            // with the folder alone.
            ok = trevik::writeDemoMediaFromManifest(QString::fromUtf8(manifest.readAll()), args[2], &error);
        } else {
            ok = trevik::writeDemoMedia(args[2], &error);
        }
        // Exit codes are 0 for success, 1 for a failure with its message on stderr and 2 for wrong
        // arguments.
        return ok ? 0 : failure(error);
    }
    if (args.value(1) == "movie" && (args.size() == 4 || args.size() == 5))
        return writeOne(args);
    return usage();
}
