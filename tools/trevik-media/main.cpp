// trevik-media snapshot: shows a media file in the program's movie viewer and writes what it shows to
// a PNG. Exit 1 when the file is missing or cannot be played, 2 for a wrong command line.
#include "SnapshotOptions.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

using namespace trevik;

namespace {

constexpr int giveUpMs = 60000;
const char kUsage[] = "usage: trevik-media snapshot MOVIE OUT.png [--size WxH] [--var NAME=TEXT]... "
                      "[--zoom FACTOR]... [--key VK]... [--wait-ms N]";

int fail(const QString& message, int code)
{
    QTextStream(stderr) << "trevik-media: " << message << "\n";
    return code;
}

void applySteps(MovieView& view, const SnapshotOptions& options)
{
    for (const SnapshotOptions::Step& step : options.steps) {
        if (step.kind == SnapshotOptions::Step::Kind::Zoom)
            view.Zoom(step.value);
        else
            view.SendKey(step.value);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before the application object, which needs a display.
    if (argc == 2 && qstrcmp(argv[1], "--help") == 0) {
        QTextStream(stdout) << kUsage << "\n";
        return 0;
    }
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) != "snapshot")
        return fail(kUsage, 2);
    QString error;
    const std::optional<SnapshotOptions> options = parseSnapshotOptions(arguments.mid(1), &error);
    if (!options)
        return fail(error, 2);
    const QFileInfo movie(options->movie);
    if (!movie.exists())
        return fail("no such file: " + options->movie, 1);
    if (!movie.isFile())
        return fail("not a regular file: " + options->movie, 1);

    MovieView::setMediaFolder(movie.absolutePath());
    if (!MovieBackendLoader::instance().load())
        return fail(MovieBackendLoader::instance().error(), 1);

    MovieView view;
    view.resize(options->size);
    view.show();
    int result = 1;
    qsizetype drawnSteps = 0;
    const auto grabLater = [&] {
        QTimer::singleShot(options->waitMs, &app, [&] {
            result =
                view.grab().save(options->output, "PNG") ? 0 : fail("cannot write " + options->output, 1);
            app.quit();
        });
    };
    QObject::connect(&view, &MovieView::loadFinished, &app, [&](bool shown) {
        if (!shown) {
            result = fail("cannot play " + options->movie, 1);
            app.quit();
            return;
        }
        // The viewer reports each step once it is on screen; --wait-ms counts from the last report.
        if (options->steps.isEmpty())
            grabLater();
        else
            applySteps(view, *options);
    });
    QObject::connect(&view, &MovieView::stepDrawn, &app, [&] {
        if (++drawnSteps == options->steps.size())
            grabLater();
    });
    view.LoadMovie(movie.absoluteFilePath());
    for (const auto& [name, text] : options->variables)
        view.SetVariable(name, text);
    QTimer::singleShot(giveUpMs, &app, [&] {
        result = fail("gave up waiting for " + options->movie, 1);
        app.quit();
    });
    app.exec();
    return result;
}
