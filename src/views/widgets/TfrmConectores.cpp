/*
 * Shows connector pictures in two levels of tabs: four outer pages, two of which hold inner tabs
 * with one picture area each. The constructor builds a fixed set of tabs; MontaForm then gets a
 * ConnectorPlan for the current selection, and applyPlan turns it into visible pages, captions and
 * loaded pictures. Inner pages and their areas are created in pairs and not removed here, so index
 * k means the same tab in both. The applied plan is kept, because a language switch has to write
 * its captions again.
 */
#include "views/widgets/TfrmConectores.h"

#include "app/ProgramPaths.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewNames.h"
#include "ui/LanguageDispatcher.h"
#include "ui/widgets/ColouredPanel.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/PageTabs.h"

#include <QScopeGuard>
#include <QVBoxLayout>

namespace trevik {

namespace {
// Adding the content to the layout reparents it, so the page owns it from here on.
QWidget* filledPage(const QString& name, QWidget* content)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return page;
}

LazyMovieArea* area(const QString& name, MovieLender* lender)
{
    auto* a = new LazyMovieArea(nullptr, lender);
    a->setObjectName(name);
    return a;
}

// The inner tabs of the design, shown until the catalogue has been read.
constexpr int kDesignTabs = 3;
} // namespace

TfrmConectores::TfrmConectores(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(view_names::kConnectors);
    fillBackground(this, Qt::white);
    m_outer = new PageTabs(this);
    m_outer->setObjectName(QStringLiteral("tapConectores"));
    m_ma = new PageTabs;
    m_ma->setObjectName(QStringLiteral("tapMA"));
    m_adap = new PageTabs;
    m_adap->setObjectName(QStringLiteral("tapAdap"));
    // One tab shows at a time: its picture area borrows the view's one movie control.
    m_lender = new MovieLender(this);
    // The lender has to exist before the first area, since area() hands its pointer on.
    swfLocalizacao = area(QStringLiteral("swfLocalizacao"), m_lender);
    swfConectores = area(QStringLiteral("swfConectores"), m_lender);
    tabMA = filledPage(QStringLiteral("tabMA"), m_ma);
    tabAdap = filledPage(QStringLiteral("tabAdap"), m_adap);
    tabLocalizacao = filledPage(QStringLiteral("tabLocalizacao"), swfLocalizacao);
    tabConectores = filledPage(QStringLiteral("tabConectores"), swfConectores);
    m_outer->addPage(tabMA, QStringLiteral("Multi Adaptadores"));
    m_outer->addPage(tabAdap, QStringLiteral("Adaptadores"));
    m_outer->addPage(tabLocalizacao, QStringLiteral("Localização"));
    m_outer->addPage(tabConectores, QStringLiteral("Conectores"));
    addInnerTabs(m_ma, m_maAreas, QStringLiteral("MA"), QStringLiteral("swfma"), kDesignTabs);
    addInnerTabs(m_adap, m_adapAreas, QStringLiteral("Adap"), QStringLiteral("swfAdap"), kDesignTabs);
    silTradutor.apply(this);
    // A language switch gives the inner tabs their design captions again: the adapters' names stay.
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, [this] {
        // Before a plan is applied both lists are empty, so these calls do nothing and the design
        // captions stand.
        nameInner(m_ma, m_plan.multiAdapters);
        nameInner(m_adap, m_plan.adapters);
    });
}

// Tops up to count and never shrinks: with three areas and a count of five it adds numbers 4 and
// 5, such as page tabMA4 with area swfma4 and caption MA4. Page and area are appended together,
// which keeps their indexes equal.
void TfrmConectores::addInnerTabs(PageTabs* tabs, QList<LazyMovieArea*>& areas, const QString& prefix,
                                  const QString& movie, int count)
{
    while (areas.size() < count) {
        const QString number = QString::number(areas.size() + 1);
        LazyMovieArea* a = area(movie + number, m_lender);
        areas.append(a);
        tabs->addPage(filledPage(QStringLiteral("tab") + prefix + number, a), prefix + number);
    }
}

void TfrmConectores::fillInner(PageTabs* tabs, QList<LazyMovieArea*>& areas, const QString& prefix,
                               const QString& movie, const QList<ConnectorPlan::InnerTab>& rows)
{
    // Every row gets its tab, also beyond the design's three, so nothing the catalogue holds is hidden.
    addInnerTabs(tabs, areas, prefix, movie, int(rows.size()));
    // With two rows and three tabs, tabs 0 and 1 are shown and loaded, while tab 2 is hidden and
    // gets no load.
    for (int k = 0; k < areas.size(); ++k) {
        tabs->setPageVisible(tabs->widget(k), k < rows.size());
        if (k < rows.size())
            areas[k]->load(rows[k].file);
    }
    nameInner(tabs, rows);
    tabs->setCurrentIndex(0);
}

// Needs a page for each row, which fillInner ensures by adding tabs first. Pages past the last row
// keep their titles.
void TfrmConectores::nameInner(PageTabs* tabs, const QList<ConnectorPlan::InnerTab>& rows)
{
    for (int k = 0; k < rows.size(); ++k)
        tabs->widget(k)->setWindowTitle(rows[k].caption);
}

void TfrmConectores::applyPlan(const ConnectorPlan& plan)
{
    m_plan = plan;
    // The two flags are independent: a part that was not decided keeps its present tabs and
    // pictures.
    if (plan.connectionDecided) {
        m_outer->setPageVisible(tabMA, plan.multiAdapterVisible);
        m_outer->setPageVisible(tabAdap, plan.adaptersVisible);
        // The page not used shows none of its design's tabs either.
        fillInner(m_ma, m_maAreas, QStringLiteral("MA"), QStringLiteral("swfma"), plan.multiAdapters);
        fillInner(m_adap, m_adapAreas, QStringLiteral("Adap"), QStringLiteral("swfAdap"), plan.adapters);
    }
    if (plan.characteristicsDecided) {
        m_outer->setPageVisible(tabLocalizacao, plan.locationVisible);
        if (plan.locationVisible)
            swfLocalizacao->load(plan.locationFile);
        m_outer->setPageVisible(tabConectores, plan.connectorsVisible);
        if (plan.connectorsVisible)
            swfConectores->load(plan.connectorsFile);
    }
    // Comes last, because the page that was current may just have been hidden.
    m_outer->showFirstVisible();
}

void TfrmConectores::MontaForm()
{
    // Declared before the guard, so it still exists when the guard runs on leaving, by return or
    // by exception.
    ConnectorPlan plan;
    // Also when the catalogue fails part way: what was decided is shown.
    const auto apply = qScopeGuard([&] { applyPlan(plan); });
    // The qualified name is needed: inside the class, the member MontaForm hides the free
    // function. The plan is filled in place, so a partial result survives an exception.
    trevik::MontaForm(m_context.db, m_context.window.selection(), m_context.paths.programFolder(), plan);
}

void TfrmConectores::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_outer->setGeometry(rect());
}

} // namespace trevik
