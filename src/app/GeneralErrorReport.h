#pragma once

#include "app/TrevikError.h"

#include <QString>
#include <exception>

namespace trevik {

// The general error report: an error that no screen handles is shown in an error box with its own
// message, and the program goes on; the action that raised it stops there.
void reportGeneralError(const QString& message);

template <typename Action> void guardedAction(Action&& action)
{
    try {
        action();
    } catch (const TrevikError& error) {
        reportGeneralError(error.message());
    } catch (const std::exception& error) {
        reportGeneralError(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace trevik
