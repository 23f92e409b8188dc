#include "views/widgets/PrintPreview.h"

#include "ui/LanguageDispatcher.h"
#include "ui/QtOwnTranslation.h"
#include "ui/TDezoFlx.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>

namespace trevik {

namespace {
void offerPdf(QPrintPreviewDialog* preview, const PrintPreview::SavePdf& savePdf)
{
    auto* toolBar = preview->findChild<QToolBar*>();
    if (!toolBar)
        return;
    auto* save = new QAction(QStringLiteral("PDF"), preview);
    save->setObjectName("actSalvarPdf");
    QObject::connect(save, &QAction::triggered, preview, [preview, savePdf] {
        // Qt's file dialog keeps its last folder in a settings file of its own: that file goes beside ours.
        const QString settingsFolder = QFileInfo(TDezoFlx::defaultSettingsFile()).absolutePath();
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settingsFolder);
        const QString file = QFileDialog::getSaveFileName(preview, {}, PrintPreview::pdfFolder(),
                                                          QStringLiteral("PDF (*.pdf)"));
        if (!file.isEmpty())
            savePdf(file.endsWith(".pdf", Qt::CaseInsensitive) ? file : file + ".pdf");
    });
    toolBar->insertAction(toolBar->actions().value(0), save);
}
} // namespace

void PrintPreview::run(QWidget* owner, const QString& objectName, QPrinter& printer, const Paint& paint,
                       const SavePdf& savePdf)
{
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

QString PrintPreview::pdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QRect PrintPreview::geometry(const QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace trevik
