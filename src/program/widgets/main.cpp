#include "app/EventPump.h"
#include "app/InstalledLayout.h"
#include "app/ProgramFolderChoice.h"
#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"
#include "app/SingleInstance.h"
#include "app/TrevikError.h"
#include "catalogue/TvBdDezo.h"
#include "program/widgets/OptionWiring.h"
#include "scanner/TProtocolo.h"
#include "selection/MainWindowLayout.h"
#include "selection/widgets/TfrmPrincipal.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationStore.h"
#include "ui/widgets/CustomMsg.h"
#include "ui/widgets/CustomMsgPrompts.h"
#include "ui/widgets/TrevikStyle.h"
#include "views/widgets/MovieBackendLoader.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>

namespace {

const char kHelp[] =
    "usage: trevik [--home DIR] [--windowed WxH]\n"
    "Shows the repair information of the shop's catalogue and loads the scanner's programs.\n"
    "  --home DIR      run on this program folder (TREVIK_HOME names one too)\n"
    "  --windowed WxH  a normal window of that size instead of the full screen\n"
    "  --help          this text\n"
    "  --version       the program's version\n"
    "Without a named folder: the executable's folder when it holds a Database folder, else\n"
    "/var/lib/trevik/shop when it holds a catalogue, else the user's copy of the demo\n"
    "(written on the first start). See trevik(1).\n";

// The last line of the general error report: an error that escaped an action's own handling.
class TrevikApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        trevik::guardedAction([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// "--windowed WxH": a normal window of that size instead of the full screen.
std::optional<QSize> windowedSize(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--windowed"));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d{2,5})[xX](\\d{2,5})$")).match(arguments.at(at + 1));
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// TREVIK_SCREENSHOT=file: once the start-up has finished, save the screen's picture there (the window's
// own where the platform has no screen to read) and end: for tests and the README's picture.
void screenshotWhenReady(trevik::TfrmPrincipal& window)
{
    const QString file = qEnvironmentVariable("TREVIK_SCREENSHOT");
    if (file.isEmpty())
        return;
    QObject::connect(&window, &trevik::TfrmPrincipal::startupFinished, &window, [&window, file] {
        QTimer::singleShot(500, &window, [&window, file] {
            QPixmap picture = window.screen()->grabWindow(0);
            if (picture.isNull())
                picture = window.grab();
            picture.save(file);
            QCoreApplication::exit(0);
        });
    });
}

// TREVIK_READY_FILE=file: created once the start-up has finished and the window shows all of it (the
// start-up benchmark waits for it).
class ReadyMarker : public QObject
{
public:
    ReadyMarker(trevik::TfrmPrincipal& window, const QString& file)
        : QObject(&window), m_window(window), m_file(file)
    {
        connect(&window, &trevik::TfrmPrincipal::startupFinished, this, [this] {
            m_window.windowHandle()->installEventFilter(this);
            markIfShown();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A window not yet exposed paints on its expose: look again once that has been handled.
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(this, &ReadyMarker::markIfShown, Qt::QueuedConnection);
        return false;
    }

private:
    void markIfShown()
    {
        if (m_marked || !m_window.windowHandle()->isExposed())
            return;
        // What the start-up changed after the first paint waits as an update request: paint it now.
        QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest);
        m_marked = true;
        QFile(m_file).open(QIODevice::WriteOnly);
    }

    trevik::TfrmPrincipal& m_window;
    QString m_file;
    bool m_marked = false;
};

void markWhenReady(trevik::TfrmPrincipal& window)
{
    const QString file = qEnvironmentVariable("TREVIK_READY_FILE");
    if (!file.isEmpty())
        new ReadyMarker(window, file);
}

// Once the start-up has finished (the language is chosen by then): the one notice of a new demo copy.
void noticeDemoWhenReady(trevik::TfrmPrincipal& window)
{
    QObject::connect(&window, &trevik::TfrmPrincipal::startupFinished, &window, [&window] {
        QTimer::singleShot(0, &window, [&window] {
            trevik::userPrompts().MostraMensagem(
                trevik::TraduzChave(window.table(), QStringLiteral("strDemoCatalogueShown")),
                trevik::TraduzChave(window.table(), QStringLiteral("strInfo")), true,
                trevik::programPaths().informationPicture(), 0);
        });
    });
}

// Shows the main window and runs the program until it closes.
int runMainWindow(const std::optional<QSize>& windowed, bool newDemo, const trevik::ProgramServices& services)
{
    trevik::TfrmPrincipal window(services);
    trevik::wireMainWindow(window, services);
    trevik::setDialogMainWindow(&window);
    // The movie viewer's web engine costs hundreds of megabytes: it starts when the first systems list
    // opens (the user takes a second or more to choose, and a chosen system shows its connectors) or
    // when a screen asks for a movie area, whichever comes first.
    QObject::connect(&window, &trevik::TfrmPrincipal::listOpened, &window, [](trevik::TTipoLista kind) {
        if (kind == trevik::TTipoLista::Sistema)
            trevik::MovieBackendLoader::instance().loadSoon();
    });
    if (newDemo)
        noticeDemoWhenReady(window);
    screenshotWhenReady(window);
    markWhenReady(window);
    if (windowed) {
        window.resize(trevik::windowSizeOnScreen(*windowed, window.screen()->availableGeometry().size()));
        window.show();
    } else {
        window.setWindowFlag(Qt::FramelessWindowHint);
        // Without a window manager (kiosk sessions) the full-screen request alone leaves the default size.
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    }
    const int result = QApplication::exec();
    trevik::setDialogMainWindow(nullptr);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    // Before the application object: answering these needs no display.
    QStringList early;
    for (int i = 1; i < argc; ++i)
        early << QString::fromLocal8Bit(argv[i]);
    if (early.contains(QStringLiteral("--help"))) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (early.contains(QStringLiteral("--version"))) {
        std::printf("Trevik %s\n", qPrintable(trevik::VersaoPrograma()));
        return 0;
    }
    const std::optional<QSize> windowed = windowedSize(early);
    if (early.contains(QStringLiteral("--windowed")) && !windowed) {
        std::fprintf(stderr, "trevik: --windowed needs a size such as 1024x768\n");
        return 2;
    }

    TrevikApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trevik"));
    QApplication::setApplicationVersion(trevik::VersaoPrograma());
    const QStringList arguments = QCoreApplication::arguments();

    // A second copy ends here, before it has touched any file; the line tells a user at a terminal why.
    trevik::SingleInstance instance;
    if (!instance.tryAcquire()) {
        std::fputs("trevik: Trevik is already running\n", stderr);
        return 0;
    }

    const QString exeFolder = QCoreApplication::applicationDirPath();
    const trevik::ProgramFolderPlaces places = trevik::installedProgramFolderPlaces(exeFolder);
    const trevik::ProgramFolderChoice folder =
        trevik::chooseProgramFolder(arguments, qEnvironmentVariable("TREVIK_HOME"), places);
    trevik::setProgramPaths(trevik::ProgramPaths(folder.folder));
    trevik::setEventPump([] { QCoreApplication::processEvents(); });
    QApplication::setStyle(new trevik::TrevikStyle);

    trevik::TDezoFlx settings;
    trevik::TProtocolo& protocolo = trevik::Protocolo();
    protocolo.setSettingsStore(&settings);
    trevik::installCustomMsgPrompts();
    // The screens cannot be built without their tables: say which file and line is wrong, then end.
    const QStringList badTables = trevik::checkEmbeddedTranslationTables();
    if (!badTables.isEmpty()) {
        trevik::userPrompts().MostraMensagem(badTables.join(QLatin1Char('\r')), QStringLiteral("Trevik"),
                                             true, trevik::programPaths().errorPicture(), 0);
        return 1;
    }
    const bool newDemo = folder.kind == trevik::ProgramFolderKind::NewUserDemo;
    if (newDemo) {
        try {
            trevik::writeUserDemo(places.shippedDemo, trevik::InstalledLayout(exeFolder).standinProgram(),
                                  folder.folder);
        } catch (const trevik::TrevikError& error) {
            trevik::userPrompts().MostraMensagem(error.message(), QStringLiteral("Trevik"), true, QString(),
                                                 0);
            return 1;
        }
    }
    trevik::TvBdDezo db;
    const int result = runMainWindow(
        windowed, newDemo, {trevik::programPaths(), settings, db, protocolo, trevik::userPrompts()});
    // The window and its movie views are gone; the viewer's web profile goes while the application exists.
    trevik::MovieBackendLoader::instance().release();
    trevik::releaseProtocolo();
    trevik::setEventPump({});
    return result;
}
