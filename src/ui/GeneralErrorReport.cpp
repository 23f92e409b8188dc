#include "ui/GeneralErrorReport.h"

#include "ui/CustomMsgSettings.h"
#include "ui/DialogFlags.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "ui/UserPrompts.h"

namespace trevik {

void reportError(UserPrompts& prompts, const QString& message)
{
    const TranslationTable table(QStringLiteral("TfrmPrincipal"));
    prompts.MostraMensagem(message, TraduzChave(table, QStringLiteral("strErro")), true,
                           customMsgSettings().ImagemErro, dialogFlags(ButtonSet::OK));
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
