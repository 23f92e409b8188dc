#pragma once

#include "app/ProgramPaths.h"
#include "app/TLog.h"
#include "catalogue/TvBdDezo.h"
#include "program/widgets/OptionWiring.h"
#include "scanner/TProtocolo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/SelectionList.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "support/CatalogueTestFiles.h"
#include "support/RecordingPrompts.h"
#include "support/SelectionCatalogue.h"
#include "support/WidgetTestSupport.h"
#include "ui/CustomMsgSettings.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TDezoFlx.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace trevik::test {

// A main window over the small selection catalogue, with PT and Mirbel stored unless a test says otherwise.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        silDispatcher().setLanguage("PT");
        setUserPrompts(&prompts);
        // The fault search builds its index here, never in the user's cache.
        qputenv("TREVIK_CACHE_DIR", dir.filePath("cache").toLocal8Bit());
        previousFolder = QDir::currentPath();
        QDir().mkpath(dir.filePath("work"));
        QDir::setCurrent(dir.filePath("work"));
        writeSelectionCatalogue(paths.catalogueFile());
        QDir().mkpath(QFileInfo(paths.headerLogo()).absolutePath());
        QPixmap logo(200, 64);
        logo.fill(Qt::darkBlue);
        logo.save(paths.headerLogo());
    }
    void TearDown() override
    {
        window.reset();
        setUserPrompts(nullptr);
        db.close();
        TLog::GetInstance().SetArquivoLog(QString());
        QDir::setCurrent(previousFolder);
        qunsetenv("TREVIK_CACHE_DIR");
        silDispatcher().setLanguage("PT");
        customMsgSettings() = CustomMsgSettings();
    }

    // start calls this before it builds the window; start(false) leaves the settings as the test
    // made them.
    void storeSettings()
    {
        settings.SalvaIdioma("PT");
        settings.SalvaTipoEquip(TTipoEquip::MIRBEL);
    }

    // Replaces the catalogue with the demo one and starts on it.
    bool startOnTheDemoCatalogue()
    {
        QFile demo(":/catalogue/demo.sql");
        if (!demo.open(QIODevice::ReadOnly))
            return false;
        // writeCatalogue opens an existing file as it is, so without the removal the schema and
        // demo statements would run on top of the catalogue SetUp wrote.
        QFile::remove(paths.catalogueFile());
        writeCatalogue(paths.catalogueFile(), QString::fromUtf8(demo.readAll()));
        return start();
    }

    // Shows the window at 1024 x 768 and waits for its start-up.
    bool start(bool storeFirst = true)
    {
        if (storeFirst)
            storeSettings();
        const ProgramServices services{paths, settings, db, port, windowPrompts()};
        window = std::make_unique<TfrmPrincipal>(services);
        wireMainWindow(*window, services);
        // At this point the window is wired but neither resized nor shown, so a subclass can still
        // prepare it.
        windowCreated();
        bool ok = false;
        bool done = false;
        // Connected before show, so that a start-up that finishes during show is not missed. If
        // the signal does not come in time, ok stays false and start returns false.
        QObject::connect(window.get(), &TfrmPrincipal::startupFinished, [&](bool open) {
            ok = open;
            done = true;
        });
        window->resize(1024, 768);
        window->show();
        waitFor([&] { return done; });
        return ok;
    }

    // The prompts the window asks through, and a hook once it exists.
    virtual UserPrompts& windowPrompts() { return prompts; }
    // Called by start on each new window, before it is shown.
    virtual void windowCreated() {}

    // Pumps events until the condition holds or 20 seconds have passed. A timeout is a fatal
    // failure, but it ends only this function: the caller carries on with its next statement.
    static void waitFor(const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Checked again after the loop, so a condition met during the last round of events still
        // counts.
        ASSERT_TRUE(condition()) << "timed out";
    }

    // A visible window gets its new size, and its layout pass, from the event loop.
    void waitForWidth(int width)
    {
        waitFor([&] { return window->findChild<QWidget*>("pnlMenuBottom")->width() == width; });
    }

    // Finds a child by object name and type, a tool button unless told otherwise. A missing one is
    // reported by name and comes back null.
    template <typename W = QToolButton> W* control(const char* name) const
    {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Presses a navigator button and chooses entry `index` of the list it opens.
    void choose(const char* navigatorButton, int index)
    {
        control(navigatorButton)->click();
        SelectionList* list = window->selectionList();
        ASSERT_TRUE(list->isVisible()) << navigatorButton;
        QListWidget* entries = list->lista();
        ASSERT_LT(index, entries->count());
        // Emitting the list's signal stands in for a mouse click, so the entry need not be
        // scrolled into view. index counts from 0.
        Q_EMIT entries->itemClicked(entries->item(index));
        EXPECT_FALSE(list->isVisible());
    }

    // Opens a navigator list and picks the entry that starts with text.
    void pick(const char* button, const QString& text)
    {
        control(button)->click();
        QListWidget* entries = window->selectionList()->lista();
        for (int i = 0; i < entries->count(); ++i) {
            if (entries->item(i)->text().startsWith(text)) {
                // The first entry that matches wins; later ones with the same beginning are not
                // looked at.
                Q_EMIT entries->itemClicked(entries->item(i));
                return;
            }
        }
        FAIL() << "no entry " << text.toStdString();
    }

    // The messages shown, as "caption|text|flags".
    QStringList messages() const
    {
        QStringList shown;
        for (const PromptCall& call : prompts.of(PromptCall::Message))
            shown << call.caption + "|" + call.text + "|" + QString::number(call.flags);
        return shown;
    }

    // The names of the enabled option buttons, in the order of OptionButtons::names(), so tests
    // can compare whole lists.
    QStringList enabledOptions() const
    {
        QStringList on;
        for (const QString& name : OptionButtons::names()) {
            if (window->findChild<QToolButton*>(name)->isEnabled())
                on << name;
        }
        return on;
    }

    // Reads the highlight from the button's palette, so nothing has to be painted first.
    bool highlighted(const char* name) const
    {
        return control(name)->palette().color(QPalette::Button) == OptionButtons::highlightColour();
    }

    // Declared first because paths and settings build their file names from it; members are
    // destroyed in reverse order, so the folder outlasts them all.
    QTemporaryDir dir;
    QString previousFolder;
    ProgramPaths paths{dir.filePath("home")};
    TDezoFlx settings{dir.filePath("settings.ini")};
    TvBdDezo db;
    TProtocolo port{std::make_unique<TSerial>(), std::make_unique<TComponentUSB>()};
    RecordingPrompts prompts;
    std::unique_ptr<TfrmPrincipal> window;
};

} // namespace trevik::test
