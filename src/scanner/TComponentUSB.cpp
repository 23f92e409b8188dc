#include "scanner/TComponentUSB.h"

#include "ui/UserPrompts.h"

#include <QString>
#include <exception>

namespace trevik {
namespace {

void runHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        userPrompts().MostraMensagem(QString::fromLocal8Bit(error.what()), QString(), true, QString(), 0);
    }
}

} // namespace

void TComponentUSB::notifyArrival()
{
    runHandler(OnUSBArrival);
}

void TComponentUSB::notifyRemoval()
{
    runHandler(OnUSBRemove);
}

} // namespace trevik
