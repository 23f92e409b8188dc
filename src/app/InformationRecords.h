#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace trevik {

// Plain value records that carry one system's repair information from the catalogue to the views.
// An empty text means "not present"; lists keep the order in which their query returned the rows.

// Kind of list the list view shows. Sinais is the list of ECU terminals, each carrying one signal.
enum class TTipoInfo { Falhas, Sintomas, Verificacoes, Sinais };

enum class TTipoComp { Sensor, Atuador, Outros };

// COMPONENTES.TIPO_COMPONENTE, trimmed: "1" is the actuator and "2" the sensor; anything else is Outros.
TTipoComp componentKindFromCatalogue(const QString& catalogueKind);

struct TFalha
{
    int Cod = 0;
    QString CodPC;
    QString Titulo;
    QString Texto;
    QString Imagem;
};

struct TSintoma
{
    QString Titulo;
    QString Texto;
};

struct TSinal
{
    QString Texto;
    QString Imagem;
};

using TListaSinais = QList<TSinal>;

struct TVerificacao
{
    QString Titulo;
    QString Texto;
    QString Imagem;
    QString Video;
    QString Texto_Video;
    TListaSinais Sinais;
};

struct TTerminalUCE
{
    QString Pino;
    QString Descricao;
    TSinal Sinal;
};

struct TComponente
{
    QString Titulo;
    QString Texto;
    QString Imagem;
    QString Video;
    QString Texto_Video;
    QString Sinal;
    QString Imagem_Verif;
    QString Texto_Verif;
    TTipoComp Tipo = TTipoComp::Outros;
};

using TListaFalhas = QList<TFalha>;
using TListaSintomas = QList<TSintoma>;
using TListaVerificacoes = QList<TVerificacao>;
using TListaTerminais = QList<TTerminalUCE>;
using TListaComponentes = QList<TComponente>;
using TArrayStr = QStringList;

} // namespace trevik
