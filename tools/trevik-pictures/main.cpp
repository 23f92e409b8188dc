// Writes, under the resources folder given on the command line, the dialog glyphs
// (pictures/glyph/*.bmp), the header logo (pictures/png/logo_quelvar_200x64.png) and the main window's
// button icons (icons/<button>_<side>.png).
#include "GlyphPainter.h"
#include "IconPainter.h"
#include "LogoPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Reports a failure and returns it, so that the caller can go on with the remaining pictures.
bool save(const QImage& image, const QString& file, const char* format)
{
    if (image.save(file, format))
        return true;
    std::fprintf(stderr, "Could not write %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Needed before any text is painted, as Qt's fonts depend on it. It also takes the options it
    // knows out of argc and argv, so the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trevik-pictures RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir out(resources.filePath(QStringLiteral("pictures")));
    // mkpath also creates missing parents and succeeds when the folder is already there, so the
    // tool can be run again over its own output.
    if (!out.mkpath(QStringLiteral("glyph")) || !out.mkpath(QStringLiteral("png")) ||
        !resources.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "Could not create the folders under %s\n", argv[1]);
        return 1;
    }
    // The face colour of the dialogs the glyphs sit on.
    const QColor face(0xf0, 0xf0, 0xf0);
    bool ok = save(paintGlyph(GlyphMark::Cross, QColor(0xd3, 0x2f, 0x2f), face),
                   out.filePath(QStringLiteral("glyph/erro_48.bmp")), "BMP");
    // The save stands to the left of && so that it runs even after an earlier failure; with ok
    // first, one failure would skip all later pictures.
    ok = save(paintGlyph(GlyphMark::Question, QColor(0x1e, 0x6f, 0xd9), face),
              out.filePath(QStringLiteral("glyph/confirma_48.bmp")), "BMP") &&
         ok;
    ok = save(paintGlyph(GlyphMark::Information, QColor(0x00, 0x89, 0x7b), face),
              out.filePath(QStringLiteral("glyph/informa_48.bmp")), "BMP") &&
         ok;
    ok = save(paintLogo(), out.filePath(QStringLiteral("png/logo_quelvar_200x64.png")), "PNG") && ok;
    // Each button gets one file per side, such as icons/smbSobre_24.png.
    for (const QString& button : iconButtonNames()) {
        for (int side : {24, 32, 48})
            ok = save(paintIcon(button, side), resources.filePath(QStringLiteral("icons/%1_%2.png").arg(button).arg(side)),
                      "PNG") &&
                 ok;
    }
    // One failed picture is enough for exit code 1, though the others have been written.
    return ok ? 0 : 1;
}
