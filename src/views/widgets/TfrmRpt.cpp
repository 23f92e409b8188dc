/*
 * Draws one picture on an A4 landscape page, for a preview dialog or a PDF file. Both routes go
 * through Print, so they share the same layout and scaling. The picture has to be set beforehand;
 * without one the page stays blank.
 */
#include "views/widgets/TfrmRpt.h"

#include "ui/LanguageDispatcher.h"
#include "ui/QtOwnTranslation.h"
#include "views/ScreenPrintPage.h"
#include "views/widgets/ViewControls.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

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
    // Set before the painter begins, because the layout fixes the page and the origin it draws
    // from.
    applyPageLayout(printer);
    QPainter painter(printer);
    if (!painter.isActive())
        return;
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    // Pixels per millimetre of this printer. If the paper is 2970 pixels wide for 297 mm, that is
    // 10, and a frame edge 15 mm inside the margin falls at pixel 150.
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
    // Print's painter ends when it returns, so the file is finished before its size is read. A
    // missing file has size 0.
    Print(&printer);
    return QFileInfo(fileName).size() > 0;
}

void TfrmRpt::offerPdf(QPrintPreviewDialog* preview)
{
    auto* toolBar = preview->findChild<QToolBar*>();
    if (!toolBar)
        return;
    auto* save = new QAction(QStringLiteral("PDF"), preview);
    save->setObjectName("actSalvarPdf");
    connect(save, &QAction::triggered, preview, [this, preview] {
        const QString file = view_controls::saveFileName(preview, QString(), QStringLiteral("PDF (*.pdf)"));
        // An empty name means that the user cancelled. "page" becomes "page.pdf", while "page.PDF"
        // is kept.
        if (!file.isEmpty())
            SavePdf(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
    });
    // value(0) is null for an empty toolbar, and the action is then appended.
    toolBar->insertAction(toolBar->actions().value(0), save);
}

QRect TfrmRpt::previewGeometry(const QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void TfrmRpt::Preview()
{
    // Declared before the dialog, so it is in place while the dialog is built and outlives it.
    const QtOwnTranslation qtTexts(silDispatcher().language());
    QPrinter printer(QPrinter::HighResolution);
    applyPageLayout(&printer);
    QPrintPreviewDialog preview(&printer, m_owner);
    preview.setObjectName("frmRptPreview");
    // Connected before exec, as the dialog asks for its pages through this signal.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &TfrmRpt::Print);
    offerPdf(&preview);
    // Without a window manager a maximised state means nothing: the size is given outright.
    preview.setGeometry(previewGeometry(m_owner));
    preview.setWindowState(Qt::WindowMaximized);
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->setZoomMode(QPrintPreviewWidget::FitInView);
        pages->fitInView();
    }
    preview.exec();
}

} // namespace trevik
