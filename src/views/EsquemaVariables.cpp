#include "views/EsquemaVariables.h"

#include "selection/TSelecao.h"

namespace trevik {

QList<QPair<QString, QString>> variaveisEsquema(const TSelecao& selecao,
                                                const std::function<QString(const QString& key)>& traduz)
{
    return {
        {QStringLiteral("vMontadora"), selecao.Montadora.Nome},
        {QStringLiteral("vModelo"), selecao.Modelo.Nome},
        {QStringLiteral("vSistema"), selecao.Sistema.Nome},
        {QStringLiteral("vlbl_Esquema"), traduz(QStringLiteral("strEsquemaEletrico"))},
        {QStringLiteral("vlbl_Montadora"), traduz(QStringLiteral("strMontadora"))},
        {QStringLiteral("vlbl_Modelo"), traduz(QStringLiteral("strModelo"))},
        {QStringLiteral("vlbl_Sistema"), traduz(QStringLiteral("strSistema"))},
    };
}

} // namespace trevik
