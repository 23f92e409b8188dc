/*
 * Shows errors as a message box with one OK button. Every overload ends in the one that takes
 * prompts and a text; those without prompts fetch the program's shared ones first, and the one for
 * an error object may write to the log before the box appears.
 */
#include "ui/GeneralErrorReport.h"

#include "app/TLog.h"
#include "ui/CustomMsgSettings.h"
#include "ui/DialogFlags.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"

namespace trevik {

void reportError(UserPrompts& prompts, const QString& message)
{
    // Built anew for each box, so the caption follows the language current at that moment.
    const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    prompts.MostraMensagem(message, TraduzChave(table, QStringLiteral("strErro")), true,
                           customMsgSettings().ImagemErro, dialogFlags(ButtonSet::OK));
}

void reportError(UserPrompts& prompts, const TrevikError& error)
{
    // Equal texts are not logged, since the box already shows all there is.
    if (error.userMessage() != error.message()) {
        try {
            TLog::GetInstance().AdicionaLog({QStringLiteral("Error")}, {error.message()});
        } catch (const TrevikError&) {
            // A log that cannot be written must not keep the user from reading the error.
        }
    }
    reportError(prompts, error.userMessage());
}

void reportGeneralError(const TrevikError& error)
{
    reportError(userPrompts(), error);
}

void reportUnexpectedError()
{
    reportGeneralError(TraduzChave(TranslationTable(QStringLiteral("TfrmPrincipal")),
                                   QStringLiteral("strErroNaoEsperado")));
}

void reportGeneralError(const QString& message)
{
    reportError(userPrompts(), message);
}

} // namespace trevik
