#include "views/widgets/TfrmRpt.h"

#include "views/ScreenPrintPage.h"
#include "views/widgets/PrintPreview.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace trevik {

TfrmRpt::TfrmRpt(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
}

namespace {
void applyPageLayout(QPrinter* printer)
{
    const double m = ScreenPrintPage::margin;
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(m, m, m, m),
                                       QPageLayout::Millimeter));
}
} // namespace

void TfrmRpt::Print(QPrinter* printer)
{
    applyPageLayout(printer);
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const double perMm = paper.width() / ScreenPrintPage::pageSize.width();
    // The painter starts at the margins, where the detail band starts.
    const QRectF f = ScreenPrintPage::frame.translated(-ScreenPrintPage::margin, -ScreenPrintPage::margin);
    const QRectF target(f.x() * perMm, f.y() * perMm, f.width() * perMm, f.height() * perMm);
    if (!m_picture.isNull())
        painter.drawImage(target, m_picture); // stretched: proportions are not kept
}

bool TfrmRpt::SavePdf(const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    Print(&printer);
    return QFileInfo(fileName).size() > 0;
}

void TfrmRpt::Preview()
{
    QPrinter printer(QPrinter::HighResolution);
    applyPageLayout(&printer);
    PrintPreview::run(
        m_owner, QStringLiteral("frmRptPreview"), printer, [this](QPrinter* p) { Print(p); },
        [this](const QString& file) { SavePdf(file); });
}

} // namespace trevik
