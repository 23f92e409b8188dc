// trevik-flx: makes an FLX program file from a program image, and checks one.

#include "app/ProgramFolderChoice.h"
#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "lib/DemoFlxFiles.h"
#include "lib/FlxEncoder.h"
#include "lib/ToolFlxKey.h"
#include "loading/DecodificaFlx.h"
#include "loading/FlxFile.h"
#include "loading/FlxKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace trevik::tool {
namespace {

// Printed to stdout for --help and to stderr, with exit code 2, for a command line that fits none
// of the forms.
const char kUsage[] =
    "usage: trevik-flx make IMAGE FLX [--home DIR] | check FLX [--home DIR] | demo HOME\n"
    "  make   scrambles a 65536-byte program image (its last byte 0) into an FLX file\n"
    "  check  unscrambles an FLX file and prints its image's size and CRC-32\n"
    "  demo   writes the demo program folder's key setting and FLX files\n"
    "The key setting is data/comum/flx.ini of the program folder (--home, TREVIK_HOME, or this folder).\n";

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QByteArray readImage(const QString& file)
{
    // The content is returned as it is; its size and last byte are not looked at here.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw TrevikError(QStringLiteral("cannot read %1: %2").arg(file, in.errorString()));
    return in.readAll();
}

int make(const QString& imageFile, const QString& flxFile)
{
    // Key and image are read and encoded before the output is opened, so a failure there leaves an
    // FLX file that already exists untouched.
    const QByteArray flx = CodificaFlx(readImage(imageFile), readFlxKey(toolFlxKeyFile()));
    // QSaveFile writes to a temporary file and puts it in place on commit. A short write or a
    // failed commit therefore keeps the old file.
    QSaveFile out(flxFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(flx) != flx.size() || !out.commit())
        throw TrevikError(QStringLiteral("cannot write %1: %2").arg(flxFile, out.errorString()));
    print(stdout, QStringLiteral("wrote %1\n").arg(flxFile));
    return 0;
}

int check(const QString& flxFile)
{
    const QByteArray image = readFlxImage(flxFile, readFlxKey(toolFlxKeyFile()));
    print(stdout, QStringLiteral("%1: image of %2 bytes, CRC-32 %3\n").arg(flxFile).arg(image.size()).arg(crc32Text(image)));
    return 0;
}

int run(QStringList args)
{
    // applicationDirPath needs the application object, which main creates before it calls run.
    const ProgramFolderPlaces places = installedProgramFolderPlaces(QCoreApplication::applicationDirPath());
    const ProgramFolderChoice choice = chooseProgramFolder(args, qEnvironmentVariable("TREVIK_HOME"), places);
    // The tool only reads the folder: before the program's first start the shipped demo stands in for the
    // user's copy.
    const QString folder = choice.kind == ProgramFolderKind::NewUserDemo ? places.shippedDemo : choice.folder;
    // The option and its value are cut out so that the size tests below count only the command and
    // its operands: "make a b --home d" shrinks from five entries to three. A trailing --home
    // without a value is removed alone.
    const qsizetype home = args.indexOf(QStringLiteral("--home"));
    if (home >= 0)
        args.remove(home, std::min<qsizetype>(2, args.size() - home));
    // Set before a command is dispatched, because the key setting belongs to the chosen program
    // folder.
    setProgramPaths(ProgramPaths(folder));
    // value(0) gives an empty string when there are no arguments, which then falls through to the
    // usage text.
    const QString command = args.value(0);
    if (command == QStringLiteral("make") && args.size() == 3)
        return make(args.at(1), args.at(2));
    if (command == QStringLiteral("check") && args.size() == 2)
        return check(args.at(1));
    if (command == QStringLiteral("demo") && args.size() == 2) {
        writeDemoFlxFiles(args.at(1));
        print(stdout, QStringLiteral("wrote the demo FLX files of %1\n").arg(args.at(1)));
        return 0;
    }
    if (command == QStringLiteral("--help")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace
} // namespace trevik::tool

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        // mid(1) drops the program's own name, so the command is at index 0 in run.
        return trevik::tool::run(QCoreApplication::arguments().mid(1));
    } catch (const trevik::TrevikError& error) {
        trevik::tool::print(stderr, error.message() + QLatin1Char('\n'));
        return 1;
    }
}
