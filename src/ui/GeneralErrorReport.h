#pragma once

#include "app/TrevikError.h"

#include <QString>
#include <exception>

namespace trevik {

class UserPrompts;

// The one way to tell the user of an error: the error box with caption "Erro" in the current language, the
// error picture and one OK button. An error that no screen handles reaches it through guardedAction, and the
// program goes on; the action that raised it stops there.
void reportGeneralError(const QString& message);
// The same box saying "Erro não esperado." in the current language: for what is not an error object.
void reportUnexpectedError();
// The same box through the prompts a screen was given.
void reportError(UserPrompts& prompts, const QString& message);
// The box for an error object: it says the error's userMessage(); the technical message, when that differs
// (the statement that failed, the engine's words), goes to the event log.
void reportError(UserPrompts& prompts, const TrevikError& error);
void reportGeneralError(const TrevikError& error);

template <typename Action> void guardedAction(Action&& action)
{
    try {
        action();
    } catch (const TrevikError& error) {
        reportGeneralError(error);
    } catch (const std::exception& error) {
        reportGeneralError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnexpectedError();
    }
}

} // namespace trevik
