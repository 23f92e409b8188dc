#pragma once

#include "support/TestApplication.h"
#include "views/widgets/MovieBackendLoader.h"
#include "views/widgets/MovieView.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

// Failures print texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace trevik::test {

// Ends the viewer's web engine as the program does, while the application still exists, then the
// application: left running into the process's exit, the engine's threads race the exit and the
// test program aborts now and then after its tests passed.
class MediaApplicationShutdown : public ::testing::Environment
{
public:
    void TearDown() override
    {
        MovieBackendLoader::instance().release();
        delete QApplication::instance();
    }
};

inline const QString viewerFolder = QStringLiteral(TREVIK_BINARY_DIR "/bin/viewer");

// The application of this test program, with the viewer module found in the build.
inline void ensureMediaApplication()
{
    if (!makeApplication<QApplication>())
        return;
    MovieBackendLoader::instance().setViewerFolder(viewerFolder);
    ::testing::AddGlobalTestEnvironment(new MediaApplicationShutdown);
}

inline bool viewerInstalled()
{
    return QFileInfo::exists(viewerFolder + "/ruffle/ruffle.js") &&
           QFileInfo::exists(viewerFolder + "/libtrevik_webviewer.so");
}

// Runs the event loop until done() holds or a generous time has passed; false on time-out.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 120000)
{
    QEventLoop loop;
    QTimer poll;
    QTimer giveUp;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(20);
    giveUp.setSingleShot(true);
    giveUp.start(timeoutMs);
    if (!done())
        loop.exec();
    return done();
}

// Starts a load and waits for its end; nothing on time-out.
inline std::optional<bool> loadAndWait(MovieView& view, const std::function<void()>& load)
{
    std::optional<bool> result;
    const auto connection = QObject::connect(&view, &MovieView::loadFinished, [&](bool shown) { result = shown; });
    load();
    waitUntil([&] { return result.has_value(); });
    QObject::disconnect(connection);
    return result;
}

inline QRgb pixelAt(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(at);
}

// Waits until the widget shows colour at a point (the engine draws a little after it reports).
inline bool showsColour(QWidget& widget, QPoint at, QRgb colour)
{
    return waitUntil([&] { return (pixelAt(widget, at) & 0xFFFFFF) == (colour & 0xFFFFFF); }, 30000);
}

} // namespace trevik::test
