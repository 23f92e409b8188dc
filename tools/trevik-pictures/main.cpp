// Writes the dialog glyphs (glyph/*.bmp) and the header logo (png/logo_quelvar_200x64.png) into the
// folder given on the command line.
#include "GlyphPainter.h"
#include "LogoPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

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
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trevik-pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("glyph")) || !out.mkpath(QStringLiteral("png"))) {
        std::fprintf(stderr, "Could not create the folders under %s\n", argv[1]);
        return 1;
    }
    // The face colour of the dialogs the glyphs sit on.
    const QColor face(0xf0, 0xf0, 0xf0);
    bool ok = save(paintGlyph(GlyphMark::Cross, QColor(0xd3, 0x2f, 0x2f), face),
                   out.filePath(QStringLiteral("glyph/erro_48.bmp")), "BMP");
    ok = save(paintGlyph(GlyphMark::Question, QColor(0x1e, 0x6f, 0xd9), face),
              out.filePath(QStringLiteral("glyph/confirma_48.bmp")), "BMP") &&
         ok;
    ok = save(paintGlyph(GlyphMark::Information, QColor(0x00, 0x89, 0x7b), face),
              out.filePath(QStringLiteral("glyph/informa_48.bmp")), "BMP") &&
         ok;
    ok = save(paintLogo(), out.filePath(QStringLiteral("png/logo_quelvar_200x64.png")), "PNG") && ok;
    return ok ? 0 : 1;
}
