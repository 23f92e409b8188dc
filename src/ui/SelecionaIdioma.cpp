/*
 * Asks the user for a language, saves the answer and returns its code. The options and the codes
 * are two parallel lists, joined only by position, and Cancel is an extra option without a code.
 */
#include "ui/SelecionaIdioma.h"

#include "ui/ChoiceDialogDefaults.h"
#include "ui/DialogFlags.h"
#include "ui/TDezoFlx.h"
#include "ui/TraduzChave.h"

#include <QStringList>

namespace trevik {

QString SelecionaIdioma(bool comCancelar, const TranslationTable& table, TDezoFlx& settings,
                        UserPrompts& prompts)
{
    // Spanish comes before English here, unlike the tables' columns.
    static const QStringList codes = {QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("EN")};
    // Must keep the order of codes: the pressed option's index is used there unchanged.
    QStringList options = {TraduzChave(table, QStringLiteral("strPortugues")),
                           TraduzChave(table, QStringLiteral("strEspanhol")),
                           TraduzChave(table, QStringLiteral("strIngles"))};
    if (comCancelar)
        options << TraduzChave(table, QStringLiteral("strCancelar"));
    // A result of 12 becomes index 1, which is "ES".
    const int chosen = prompts.MostraOpcoes(TraduzChave(table, QStringLiteral("strSelecioneIdioma")),
                                            TraduzChave(table, QStringLiteral("strConfirma")), QString(),
                                            options.join(QLatin1Char('|')), kChoiceDefaultButton) -
                       optionResult(1);
    // Cancel is the fourth option, index 3, and so lies just past the codes; results below 11 turn
    // negative.
    if (chosen < 0 || chosen >= codes.size())
        return QString();
    settings.SalvaIdioma(codes.at(chosen));
    return codes.at(chosen);
}

} // namespace trevik
