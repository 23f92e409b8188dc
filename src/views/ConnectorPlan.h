#pragma once

#include <QList>
#include <QString>

namespace trevik {

class TvBdDezo;
class TSelecao;

// The statements, each with its values bound in the order of its "?" (the benchmarks run them too).
struct ConnectorSql
{
    static const QString ProgramacaoModeloSistema;  // system, model, SemConfiguracao
    static const QString SistemaAdaptador;          // system, model, CaboDireto
    static const QString Adaptadores;               // adapter code
    static const QString ProgramacaoMultiadaptador; // programming
    static const QString Caracteristicas;           // characteristic
    // "No multi-adapter configuration" (the scanner's command for it).
    static const QString SemConfiguracao;
    // The plain cable, never shown as an adapter.
    static constexpr int CaboDireto = 50;
};

// What MontaForm decides for the connectors view, as data the view applies.
struct ConnectorPlan
{
    // One inner tab of the multi-adapter or adapters page: its caption (the adapter's name; empty
    // when the catalogue has none) and the full path of its picture.
    struct InnerTab
    {
        QString caption;
        QString file;
    };

    // How far the plan got: a part a catalogue error kept it from reaching leaves the view's tabs of that
    // part as designed (visible, empty).
    bool connectionDecided = false;      // multi-adapter or adapters: the programmings have been read
    bool characteristicsDecided = false; // location and connectors

    bool multiAdapterVisible = false;
    bool adaptersVisible = false;
    QList<InnerTab> multiAdapters; // tabMA1, tabMA2, ... in catalogue order
    QList<InnerTab> adapters;      // tabAdap1, tabAdap2, ...
    bool locationVisible = false;
    QString locationFile;
    bool connectorsVisible = false;
    QString connectorsFile;

    // Object name of the first visible outer tab (tabMA, tabAdap, tabLocalizacao, tabConectores);
    // empty when none is visible.
    QString activeTab() const;
};

// MontaForm for the current selection. The plan is filled step by step, so when a catalogue error
// stops it (the error propagates) what was decided before stays in plan.
void MontaForm(TvBdDezo& db, const TSelecao& selecao, const QString& programFolder, ConnectorPlan& plan);

// The adapter look-ups, on ibqAux2 and ibqAux3; empty texts when a look-up finds no row.
QString NomeAdaptador(TvBdDezo& db, int adapterCode);
QString ArquivoAdaptador(TvBdDezo& db, int adapterCode);
QString NomeAdaptadorProgramacao(TvBdDezo& db, int programming);
QString ArquivoAdaptadorProgramacao(TvBdDezo& db, int programming);

} // namespace trevik
