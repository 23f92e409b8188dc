/*
 * Pairs the variable names a drawing expects with their texts: names straight from the selection,
 * labels through the caller's traduz, which is called for each label every time. Nothing is kept,
 * so a changed selection or language needs a new call.
 */
#include "views/EsquemaVariables.h"

#include "selection/TSelecao.h"

namespace trevik {

QList<QPair<QString, QString>> variaveisEsquema(const TSelecao& selection,
                                                const std::function<QString(const QString& key)>& traduz)
{
    return {
        {QStringLiteral("vMontadora"), selection.Montadora.Nome},
        {QStringLiteral("vModelo"), selection.Modelo.Nome},
        {QStringLiteral("vSistema"), selection.Sistema.Nome},
        {QStringLiteral("vlbl_Esquema"), traduz(QStringLiteral("strEsquemaEletrico"))},
        {QStringLiteral("vlbl_Montadora"), traduz(QStringLiteral("strMontadora"))},
        {QStringLiteral("vlbl_Modelo"), traduz(QStringLiteral("strModelo"))},
        {QStringLiteral("vlbl_Sistema"), traduz(QStringLiteral("strSistema"))},
    };
}

} // namespace trevik
