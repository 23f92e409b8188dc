/*
 * Shows a report in Qt's preview dialog and blocks until it is closed. run() connects the caller's
 * paint function to the dialog's request for pages, and offerPdf() adds a tool that asks for a
 * file name and passes it to the caller's save function.
 */
#include "views/widgets/PrintPreview.h"

#include "ui/LanguageDispatcher.h"
#include "ui/QtOwnTranslation.h"
#include "views/widgets/ViewControls.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace trevik {

namespace {
void offerPdf(QPrintPreviewDialog* preview, const PrintPreview::SavePdf& savePdf)
{
    // The bar is looked up among the dialog's children; when none is found the preview simply has
    // no PDF tool.
    auto* toolBar = preview->findChild<QToolBar*>();
    if (!toolBar)
        return;
    auto* save = new QAction(QStringLiteral("PDF"), preview);
    save->setObjectName("actSalvarPdf");
    QObject::connect(save, &QAction::triggered, preview, [preview, savePdf] {
        const QString file = view_controls::saveFileName(preview, QString(), QStringLiteral("PDF (*.pdf)"));
        // "report" is saved as "report.pdf", while "report.PDF" stays as typed; an empty name
        // saves nothing.
        if (!file.isEmpty())
            savePdf(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
    });
    toolBar->insertAction(toolBar->actions().value(0), save);
}
} // namespace

void PrintPreview::run(QWidget* owner, const QString& objectName, QPrinter& printer, const Paint& paint,
                       const SavePdf& savePdf)
{
    // Declared before the dialog, so it is destroyed after it and lasts for the whole preview.
    const QtOwnTranslation qtTexts(silDispatcher().language());
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(objectName);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    offerPdf(&preview, savePdf);
    // Without a window manager a maximised state means nothing: the size is given outright.
    preview.setGeometry(geometry(owner));
    preview.setWindowState(Qt::WindowMaximized);
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        pages->setZoomMode(QPrintPreviewWidget::FitInView);
        pages->fitInView();
    }
    preview.exec();
}

QRect PrintPreview::geometry(const QWidget* owner)
{
    // A null owner falls back to the primary screen, and no screen at all gives an empty
    // rectangle.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace trevik
