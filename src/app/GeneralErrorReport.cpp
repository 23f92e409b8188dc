/*
 * Passes an error message to the shared user prompts with the translated strErro text and the
 * configured error image, constructing the translation table on each call.
 */
#include "app/GeneralErrorReport.h"

#include "ui/CustomMsgSettings.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"

namespace trevik {

void reportGeneralError(const QString& message)
{
    const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    userPrompts().MostraMensagem(message, TraduzChave(table, QStringLiteral("strErro")), true,
                                 customMsgSettings().ImagemErro, 0);
}

} // namespace trevik
