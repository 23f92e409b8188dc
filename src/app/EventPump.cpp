/*
 * Keeps one replaceable callback for the whole process.
 */
#include "app/EventPump.h"

#include <utility>

namespace trevik {
namespace {

std::function<void()>& currentPump()
{
    static std::function<void()> pump;
    return pump;
}

} // namespace

void pumpEvents()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (const auto& pump = currentPump())
        pump();
}

void setEventPump(std::function<void()> pump)
{
    currentPump() = std::move(pump);
}

} // namespace trevik
