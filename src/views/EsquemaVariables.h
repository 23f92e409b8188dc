#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace trevik {

class TSelecao;

// The texts a fault or verification drawing prints in its title block, in the order they are set:
// vMontadora, vModelo, vSistema (the selection's names), then the labels vlbl_Esquema, vlbl_Montadora,
// vlbl_Modelo, vlbl_Sistema translated by traduz.
QList<QPair<QString, QString>> variaveisEsquema(const TSelecao& selection,
                                                const std::function<QString(const QString& key)>& traduz);

} // namespace trevik
