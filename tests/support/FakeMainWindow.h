#pragma once

#include "scanner/TProtocolo.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ScreenContext.h"
#include "selection/widgets/ViewHost.h"
#include "ui/TDezoFlx.h"
#include "ui/UserPrompts.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

namespace trevik::test {

// The main window as the screens see it: a 1024 x 768 window whose main area (1024 x 539, as on the
// program's window of that size) holds a real view host, the selection, and the option handlers the
// screens registered. Header only: its users link the widgets.
class FakeMainWindow : public MainWindowServices
{
public:
    FakeMainWindow()
    {
        window.resize(1024, 768);
        pnlMain = new QWidget(&window);
        pnlMain->setGeometry(0, 129, 1024, 539);
        host = std::make_unique<ViewHost>(pnlMain);
    }

    ViewHost& views() override { return *host; }
    const TSelecao& selection() const override { return selected; }
    QWidget* ownerWindow() override { return &window; }
    QString title() const override { return QStringLiteral("Trevik"); }
    void toggleFullView() override { ++fullViewToggles; }
    void setBusy(const QString&) override {}

    // What a screen on this window is built with: the program folder and catalogue given, this fake's
    // settings (never saved by the main area's screens) and a port without a device.
    ScreenContext context(const ProgramPaths& paths, TvBdDezo& db, UserPrompts& prompts = userPrompts())
    {
        return {{paths, settings, db, protocol, prompts}, *this};
    }
    // Keeps the handlers the screens register, for press.
    OptionSink sink()
    {
        return [this](const QString& button, std::function<void()> handler) {
            handlers.insert(button, std::move(handler));
        };
    }
    // Runs an option button's handler as the window would.
    void press(const QString& button) { handlers.value(button)(); }

    QWidget window;
    QWidget* pnlMain;
    std::unique_ptr<ViewHost> host;
    TSelecao selected;
    int fullViewToggles = 0;
    QHash<QString, std::function<void()>> handlers;
    TDezoFlx settings{QString()};
    TProtocolo protocol{std::make_unique<TSerial>(), std::make_unique<TComponentUSB>()};
};

} // namespace trevik::test
