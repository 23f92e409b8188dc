#pragma once

#include "selection/widgets/ScreenContext.h"
#include "ui/TranslationTable.h"
#include "views/ConnectorPlan.h"

#include <QList>
#include <QWidget>

namespace trevik {

class LazyMovieArea;
class MovieLender;
class PageTabs;

// The connectors view: the system's multi-adapter programmings or its adapters, where the diagnostic
// connector is and what the connectors look like, each picture in a tab. Built once by MontaForm.
class TfrmConectores : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConectores(const ScreenContext& context, QWidget* parent = nullptr);

    // Builds the view for the current selection. A catalogue error propagates after the tabs decided
    // before it have been applied; the others stay as designed.
    void MontaForm();
    // Applies a plan (MontaForm's decisions).
    void applyPlan(const ConnectorPlan& plan);

    PageTabs* tapConectores() const { return m_outer; }
    PageTabs* tapMA() const { return m_ma; }
    PageTabs* tapAdap() const { return m_adap; }
    const QList<LazyMovieArea*>& multiAdapterAreas() const { return m_maAreas; }
    const QList<LazyMovieArea*>& adapterAreas() const { return m_adapAreas; }
    LazyMovieArea* locationArea() const { return swfLocalizacao; }
    LazyMovieArea* conectores() const { return swfConectores; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addInnerTabs(PageTabs* tabs, QList<LazyMovieArea*>& areas, const QString& prefix,
                      const QString& movie, int count);
    void fillInner(PageTabs* tabs, QList<LazyMovieArea*>& areas, const QString& prefix, const QString& movie,
                   const QList<ConnectorPlan::InnerTab>& rows);
    static void nameInner(PageTabs* tabs, const QList<ConnectorPlan::InnerTab>& rows);

    ScreenContext m_context;
    TranslationTable silTradutor{QStringLiteral("TfrmConectores")};
    ConnectorPlan m_plan;
    MovieLender* m_lender;
    PageTabs* m_outer;
    QWidget* tabMA;
    QWidget* tabAdap;
    QWidget* tabLocalizacao;
    QWidget* tabConectores;
    PageTabs* m_ma;
    PageTabs* m_adap;
    QList<LazyMovieArea*> m_maAreas;
    QList<LazyMovieArea*> m_adapAreas;
    LazyMovieArea* swfLocalizacao;
    LazyMovieArea* swfConectores;
};

} // namespace trevik
