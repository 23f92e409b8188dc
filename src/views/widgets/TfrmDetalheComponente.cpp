/*
 * Lays a detail page over the component view, with a photo tab, a signal tab and a text. Detalhar
 * is the way in: it finds the page by name in the view host or creates it there, fits it over the
 * given rectangle and calls Show, which fills the controls from the component. Going back only
 * hides the page, so the same instance serves the next component.
 */
#include "views/widgets/TfrmDetalheComponente.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "ui/widgets/ColouredPanel.h"
#include "views/CatalogueText.h"
#include "views/ComponentViewRules.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/ViewControls.h"

#include <QPushButton>
#include <QTextEdit>

namespace trevik {

using namespace view_controls;

TfrmDetalheComponente::TfrmDetalheComponente(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(view_names::kComponentDetail);
    fillBackground(this, Qt::white);
    pnlFoto = colouredPanel(this, QStringLiteral("pnlFoto"), Qt::white);
    tapImagens = new PageTabs(pnlFoto);
    tapImagens->setObjectName(QStringLiteral("tapImagens"));
    swfFoto = new MovieView;
    swfFoto->setObjectName(QStringLiteral("swfFoto"));
    swfSinal = new LazyMovieArea;
    swfSinal->setObjectName(QStringLiteral("swfSinal"));
    // Not translated; the blanks are part of the captions.
    tapImagens->addPage(swfFoto, QStringLiteral("       Foto       "));
    tapImagens->addPage(swfSinal, QStringLiteral("       Sinal       "));

    pnlDesc = colouredPanel(this, QStringLiteral("pnlDesc"), Qt::white);
    redDescricao = readOnlyText(pnlDesc, QStringLiteral("redDescricao"), 13);

    pnlBotoes = colouredPanel(this, QStringLiteral("pnlBotoes"), Qt::white);
    smbVoltar = button(pnlBotoes, QStringLiteral("smbVoltar"), 125, 52);
    smbZoom100 = zoom100Button(pnlBotoes);
    // Hiding keeps the page registered for reuse. The focus goes back to the component view if
    // there is one, so that the keyboard works there again.
    connect(smbVoltar, &QPushButton::clicked, this, [this] {
        hide();
        if (QWidget* under = m_context.window.views().view(view_names::kComponents))
            under->setFocus();
    });
    connect(smbZoom100, &QPushButton::clicked, this, [this] { m_context.window.toggleFullView(); });
    closeOnEscape(this, smbVoltar);
    // Runs after the controls have been created, so that the table finds them under this widget.
    silTradutor.apply(this);
}

TfrmDetalheComponente* TfrmDetalheComponente::Detalhar(const ScreenContext& context,
                                                       const TComponente& _Componente, const QRect& view)
{
    // Copied before anything else, so what is shown does not depend on the caller's reference
    // staying valid while the page is created, resized and raised.
    const TComponente copy = _Componente;
    ViewHost& views = context.window.views();
    // The cast is unchecked: only a TfrmDetalheComponente may be registered under this name.
    auto* detail = static_cast<TfrmDetalheComponente*>(views.view(view_names::kComponentDetail));
    if (!detail) {
        detail = static_cast<TfrmDetalheComponente*>(views.layOver(
            view_names::kComponentDetail,
            [&context](QWidget* parent) { return new TfrmDetalheComponente(context, parent); }, view));
    }
    // Also needed for a reused page, since the view below may have changed size since the last
    // call.
    detail->setGeometry(view);
    detail->raise();
    detail->Show(copy);
    return detail;
}

void TfrmDetalheComponente::Show(const TComponente& _Componente)
{
    m_component = _Componente;
    show();
    // The texts and media files depend on the component and on the component group of the selected
    // system, which is read anew on each call.
    const ComponentDetail d = detailOf(m_component, m_context.paths.programFolder(),
                                       m_context.window.selection().Sistema.id_grupo_componentes);
    redDescricao->setPlainText(catalogueText(d.description));
    swfFoto->LoadMovie(d.photo);
    swfSinal->load(d.signal);
    // Each component starts on the photo, even if the signal tab was open for the one before.
    tapImagens->setCurrentIndex(0);
}

void TfrmDetalheComponente::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TfrmDetalheComponente::layOut()
{
    // The split depends on the size of the owner window as well as on this view's own size.
    const SplitViewGeometry g = splitViewGeometry(m_context.window.ownerWindow()->size(), size());
    pnlBotoes->setGeometry(g.buttonBar);
    smbZoom100->move(5, 4);
    // The button is 125 wide, so 130 leaves a margin of 5 at the right: in a view 800 wide it
    // spans 670 to 795.
    smbVoltar->move(width() - 130, 4);
    pnlFoto->setGeometry(g.docked);
    pnlDesc->setGeometry(g.rest);
    // The contents take their size from the panels, so the panels must be placed first.
    tapImagens->setGeometry(pnlFoto->rect());
    redDescricao->setGeometry(pnlDesc->rect());
}

} // namespace trevik
