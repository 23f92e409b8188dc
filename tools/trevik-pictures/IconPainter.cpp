#include "IconPainter.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <utility>
#include <vector>

namespace {

const QColor kBlue(0x1f, 0x4e, 0x8c);
const QColor kDarkBlue(0x12, 0x2e, 0x55);

struct IconShape
{
    const char* button;
    const char* glyph; // UTF-8
    QColor colour;
};

const std::vector<IconShape>& shapes()
{
    static const std::vector<IconShape> table = {
        {"smbMontadora", "\u2691", kBlue},
        {"smbModelo", "\u2756", kBlue},
        {"smbSistema", "\u2699", kBlue},
        {"btnDiagnostico", "\u2695", QColor(0x2e, 0x7d, 0x32)},
        {"btnEsquema", "\u26A1", kDarkBlue},
        {"btnFalhas", "\u26A0", QColor(0xc6, 0x28, 0x28)},
        {"btnConectores", "\u2301", kDarkBlue},
        {"btnComponentes", "\u25A3", kDarkBlue},
        {"btnCaracteristicas", "\u2630", kDarkBlue},
        {"btnVerificacoes", "\u2714", kDarkBlue},
        {"btnSintomas", "?", kDarkBlue},
        {"btnSinais", "\u223F", kDarkBlue},
        {"btnTools", "\u2692", QColor(0x55, 0x55, 0x55)},
        {"btnClose", "\u2716", QColor(0x8e, 0x1b, 0x1b)},
        // The other-options screen.
        {"smbSobre", "i", QColor(0x00, 0x89, 0x7b)},
        {"smbNrSerie", "\u2116", kDarkBlue},
        {"smbIdiomas", "Aa", kBlue},
        {"smbEquip", "\u2328", kDarkBlue},
        {"smbOficina", "\u2302", QColor(0x8d, 0x5a, 0x00)},
        {"smbHistorico", "\u21BA", kDarkBlue},
        {"smbClose", "\u2716", QColor(0x8e, 0x1b, 0x1b)},
    };
    return table;
}

} // namespace

QStringList iconButtonNames()
{
    QStringList names;
    for (const IconShape& shape : shapes())
        names.append(QLatin1String(shape.button));
    return names;
}

QImage paintIcon(const QString& buttonName, int side)
{
    // A new QImage has undefined pixels, hence the fill. A name missing from the table returns
    // this transparent image, with no error.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const IconShape& shape : shapes()) {
        if (buttonName != QLatin1String(shape.button))
            continue;
        // Lives only inside this pass of the loop, so painting has ended before the image is
        // returned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(shape.colour);
        // Inset by one pixel, which leaves the smoothed edge room: at side 24 the disc is 22 wide.
        p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
        QFont font(QStringLiteral("DejaVu Sans"));
        // Multiplied before dividing, since this is integer arithmetic: sides 24, 32 and 48 give
        // 15, 20 and 30 pixels.
        font.setPixelSize(side * 5 / 8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::fromUtf8(shape.glyph));
    }
    return image;
}
