/*
 * Runs the handler set for an arrival or removal inside guardedAction; an unset one is skipped,
 * since calling an empty std::function throws.
 */
#include "scanner/TComponentUSB.h"

#include "ui/GeneralErrorReport.h"

#include <QString>
#include <exception>

namespace trevik {
namespace {

void runHandler(const std::function<void()>& handler)
{
    if (handler)
        guardedAction(handler);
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
