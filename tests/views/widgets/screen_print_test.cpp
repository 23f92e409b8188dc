/*
 * Checks the printing of a screen picture in three steps: the PDF page itself, the print preview
 * and the save dialog opened from it. The page is rendered back to an image and its colours are
 * probed. Preview() blocks in a modal event loop, so those tests queue a zero timer first; it
 * fires inside that loop, inspects the active dialog and closes it so that Preview() can return. A
 * flag or a captured value then tells the test that the inspection really ran.
 */
#include "MediaWidgetTestSupport.h"

#include "ui/LanguageDispatcher.h"
#include "views/widgets/CapturaTela.h"
#include "views/widgets/TfrmRpt.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace trevik;

namespace {

// A red picture with a 10-pixel blue border, so that the stretched frame's edges can be found.
QImage framedPicture()
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting is finished
    // before the picture is returned.
    QPainter(&picture).fillRect(10, 10, 380, 180, Qt::red);
    return picture;
}

TEST(ScreenPrintTest, ThePdfPageIsA4LandscapeWithThePictureStretchedIntoItsFrame)
{
    test::ensureMediaApplication();
    // The page is judged by an independent renderer, so the test needs this tool and is skipped
    // without it.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to look at the page";
    QTemporaryDir dir;
    TfrmRpt report(nullptr);
    report.setPicture(framedPicture());
    ASSERT_TRUE(report.SavePdf(dir.filePath("page.pdf")));

    QProcess render;
    // At 72 dots per inch one dot equals one PDF point. With -singlefile the tool adds no page
    // number, so the output is exactly page.png.
    render.start(pdftoppm, {"-r", "72", "-png", "-singlefile", dir.filePath("page.pdf"), dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0);
    const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
    // 297 x 210 mm at 72 dots per inch.
    EXPECT_EQ(page.size(), QSize(842, 595));

    // The frame: 12.1 to 285.4 mm across, 11.9 to 196.6 mm down; 1 mm = 2.835 dots.
    const struct
    {
        // Worked from the frame: it starts at 34.3 dots across and is 774.8 wide, so the 400-pixel
        // picture is stretched 1.937 times and its 10-pixel border is about 19 dots wide. Hence x
        // = 25 is still paper, 40 lies in the border and 100 in the red. Downwards the stretch is
        // 2.618 and the border about 26 dots.
        QPoint at;
        QColor colour;
    } spots[] = {
        {{25, 300}, Qt::white},  {{816, 300}, Qt::white}, {{420, 25}, Qt::white}, {{420, 565}, Qt::white},
        {{40, 300}, Qt::blue},   {{804, 300}, Qt::blue},  {{420, 38}, Qt::blue},  {{420, 553}, Qt::blue},
        {{100, 100}, Qt::red},   {{420, 300}, Qt::red},   {{760, 500}, Qt::red},
    };
    for (const auto& spot : spots) {
        const QColor seen = page.pixelColor(spot.at);
        // The three channel differences are added up and may reach 59, which leaves room for
        // smoothing and rounding. White, red and blue are 510 apart from each other in this
        // measure, so they cannot be confused.
        EXPECT_LT(std::abs(seen.red() - spot.colour.red()) + std::abs(seen.green() - spot.colour.green()) +
                      std::abs(seen.blue() - spot.colour.blue()),
                  60)
            << spot.at.x() << "," << spot.at.y() << " is " << seen.name().toStdString();
    }
}

TEST(ScreenPrintTest, ThePreviewOpensMaximisedOfferingPdfFirst)
{
    test::ensureMediaApplication();
    TfrmRpt report(nullptr);
    report.setPicture(CapturaTela().toImage());
    bool checked = false;
    QTimer::singleShot(0, [&] {
        test::waitUntil([] { return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()); });
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        auto* toolBar = preview->findChild<QToolBar*>();
        ASSERT_NE(toolBar, nullptr);
        EXPECT_EQ(toolBar->actions().value(0)->objectName(), "actSalvarPdf");
        // A failed ASSERT leaves only this lambda, not the test. The flag is set after the checks,
        // so it also shows whether the lambda got this far.
        checked = true;
        preview->reject();
    });
    report.Preview();
    EXPECT_TRUE(checked);
}

// Without a window manager the preview once opened as a strip at 7 %, in English in a Portuguese session.
TEST(ScreenPrintTest, ThePreviewFillsTheScreenShowsTheWholePageInTheInterfaceLanguage)
{
    test::ensureMediaApplication();
    const struct
    {
        const char* language;
        bool english;
    } cases[] = {{"PT", false}, {"ES", false}, {"EN", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is global, so it is set before the report is built and put back to PT after
        // the loop for the tests that follow.
        silDispatcher().setLanguage(c.language);
        TfrmRpt report(nullptr);
        report.setPicture(framedPicture());
        bool checked = false;
        QTimer::singleShot(0, [&] {
            test::waitUntil([] { return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()); });
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            // The real size is compared, because without a window manager the maximised state
            // alone does not make the window any larger.
            EXPECT_EQ(preview->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pages, nullptr);
            EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);
            // The texts of all actions are gathered and searched for two English labels. They must
            // be there for EN and absent for PT and ES; the wording in those two languages is not
            // checked.
            QStringList texts;
            for (const QAction* action : preview->findChildren<QAction*>())
                texts << action->text();
            EXPECT_EQ(texts.contains("Next page"), c.english) << texts.join(", ").toStdString();
            EXPECT_EQ(texts.contains("Page setup"), c.english) << texts.join(", ").toStdString();
            checked = true;
            preview->reject();
        });
        report.Preview();
        EXPECT_TRUE(checked);
    }
    silDispatcher().setLanguage("PT");
}

// The save dialog starts in the documents folder and keeps its own settings beside the program's.
TEST(ScreenPrintTest, TheSaveDialogStartsInTheDocumentsAndWritesOnlyInTheSettingsFolder)
{
    test::ensureMediaApplication();
    QTemporaryDir home;
    const QString config = home.filePath("config");
    const QString settings = home.filePath("settings");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"); // null when unset
    const QByteArray oldSettings = qgetenv("TREVIK_CONFIG_DIR");
    // Both variables are redirected before the report and its dialogs exist, so that settings
    // written by Qt land in one of the two temporary folders and can be told apart.
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("TREVIK_CONFIG_DIR", settings.toUtf8());
    QDir().mkpath(config);

    TfrmRpt report(nullptr);
    report.setPicture(framedPicture());
    QString startedIn;
    QTimer::singleShot(0, [&] {
        test::waitUntil([] { return qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()); });
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        // The inner timer has to be queued before trigger(), which does not return while the file
        // dialog is open. Rejecting that dialog lets trigger() return, and then the preview is
        // rejected.
        QTimer::singleShot(0, [&] {
            test::waitUntil([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); });
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        preview->findChild<QAction*>("actSalvarPdf")->trigger();
        preview->reject();
    });
    report.Preview();

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Where the documents folder does not exist, the dialog is expected to start in the home
    // folder.
    EXPECT_EQ(startedIn, QDir(QDir(documents).exists() ? documents : QDir::homePath()).absolutePath());
    EXPECT_FALSE(QFileInfo::exists(config + "/QtProject.conf")) << "nothing outside the settings folder";
    EXPECT_TRUE(QDir(config).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QFileInfo::exists(settings + "/QtProject.conf"));
    // A variable that was unset is removed again, since writing back an empty value would leave it
    // defined.
    for (const auto& [name, old] : {std::pair{"XDG_CONFIG_HOME", oldConfig}, {"TREVIK_CONFIG_DIR", oldSettings}})
        old.isNull() ? qunsetenv(name) : qputenv(name, old);
}

} // namespace
