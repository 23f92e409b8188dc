/*
 * Lists a system's components in a grid and shows the description and picture of the selected one
 * beside it. Show() stores the list, fills the grid and the type-to-filter helper and selects the
 * first row; from then on mouse, keyboard and filter all change the selection through
 * SelecionaLinha(), which also enables the video and detail buttons. vLinhaSelecionada is the
 * shared state: it counts rows from 1, with 0 for no selection, while the grid, the list and the
 * filter count from 0. resizeEvent() places every panel by code.
 */
#include "views/widgets/TfrmComponentes.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/widgets/ColouredPanel.h"
#include "views/CatalogueText.h"
#include "views/ComponentViewRules.h"
#include "views/widgets/CutCellTooltips.h"
#include "views/widgets/LazyMovieArea.h"
#include "views/widgets/MovieView.h"
#include "views/widgets/PageTabs.h"
#include "views/widgets/TfrmDetalheComponente.h"
#include "views/widgets/TfrmVideos.h"
#include "views/widgets/ViewControls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

namespace trevik {

using namespace view_controls;

TfrmComponentes::TfrmComponentes(const ScreenContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(view_names::kComponents);
    fillBackground(this, Qt::white);
    pnlLista = colouredPanel(this, QStringLiteral("pnlLista"), Qt::white);
    stgLista = new QTableWidget(0, 2, pnlLista);
    stgLista->setObjectName(QStringLiteral("stgLista"));
    keyboardGrid(stgLista);
    // Focus given to the view goes to the grid, and the filter installed on the grid sees its keys
    // first, for Enter and for typed filter text.
    setFocusProxy(stgLista);
    stgLista->installEventFilter(this);
    stgLista->verticalHeader()->hide();
    stgLista->verticalHeader()->setDefaultSectionSize(30);
    stgLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgLista->setSelectionMode(QAbstractItemView::SingleSelection);
    stgLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgLista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stgLista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont grid(QStringLiteral("Tahoma"));
    grid.setPixelSize(16);
    stgLista->setFont(grid);
    // The heading in a smaller type, so "Tipo de Componente" fits its 160 pixels.
    QFont heading = grid;
    heading.setPixelSize(13);
    heading.setBold(true);
    stgLista->horizontalHeader()->setFont(heading);
    stgLista->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgLista->horizontalHeader()->setStretchLastSection(true);
    CutCellTooltips::install(stgLista);
    stgLista->horizontalHeader()->setFixedHeight(30);
    // The grid reports row -1 when it has no current cell, which is ignored. Moving to another
    // column of the selected row is ignored too, so the picture is not loaded again.
    connect(stgLista, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row + 1 != vLinhaSelecionada)
            SelecionaLinha(row + 1);
    });
    connect(stgLista, &QTableWidget::cellDoubleClicked, this, [this] { smbDetalhesClick(); });
    lblFiltro = filterLine(pnlLista);

    pnlFD = colouredPanel(this, QStringLiteral("pnlFD"), Qt::white);
    m_tabs = new PageTabs(pnlFD);
    m_tabs->setObjectName(QStringLiteral("pgcFD"));
    redDescricao = readOnlyText(nullptr, QStringLiteral("redDescricao"), 16);
    swfImagem = new LazyMovieArea;
    swfImagem->setObjectName(QStringLiteral("swfImagem"));
    // The captions keep their blanks and are the same in every language.
    m_tabs->addPage(redDescricao, QStringLiteral("    Descrição    "));
    m_tabs->addPage(swfImagem, QStringLiteral("    Imagens    "));

    pnlBotoes = colouredPanel(this, QStringLiteral("pnlBotoes"), Qt::white);
    smbVideos = button(pnlBotoes, QStringLiteral("smbVideos"), 125, 52);
    smbDetalhes = button(pnlBotoes, QStringLiteral("smbDetalhes"), 125, 52);
    smbZoom100 = zoom100Button(pnlBotoes);
    connect(smbVideos, &QPushButton::clicked, this, &TfrmComponentes::smbVideosClick);
    connect(smbDetalhes, &QPushButton::clicked, this, &TfrmComponentes::smbDetalhesClick);
    connect(smbZoom100, &QPushButton::clicked, this, [this] { m_context.window.toggleFullView(); });
    silTradutor.apply(this);
    // The grid's texts are written by the code: a language switch writes them again.
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, &TfrmComponentes::translateGrid);
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, &TfrmComponentes::writeFilterLine);
    // Both stay off until SelecionaLinha() finds that the chosen component has something to open.
    smbVideos->setEnabled(false);
    smbDetalhes->setEnabled(false);
}

void TfrmComponentes::translateGrid()
{
    stgLista->setHorizontalHeaderLabels({TraduzChave(silTradutor, QStringLiteral("strDescricao")),
                                         TraduzChave(silTradutor, QStringLiteral("strTipoComponente"))});
    // Only the type column is translated; the titles in column 0 come from the catalogue and stay.
    // setItem() deletes the item it replaces.
    for (int i = 0; i < FListaDeComponentes.size(); ++i)
        stgLista->setItem(i, 1, new QTableWidgetItem(
                                    TraduzChave(silTradutor, componentTypeKey(FListaDeComponentes[i].Tipo))));
}

int TfrmComponentes::group() const
{
    return m_context.window.selection().Sistema.id_grupo_componentes;
}

void TfrmComponentes::Show(const TListaComponentes& _Componentes)
{
    show();
    FListaDeComponentes = _Componentes;
    // Blocked until the end of Show(): a current-cell change during the refill would otherwise be
    // compared with the selection of the former list.
    const QSignalBlocker quiet(stgLista);
    stgLista->setRowCount(int(FListaDeComponentes.size()));
    for (int i = 0; i < FListaDeComponentes.size(); ++i)
        stgLista->setItem(i, 0, new QTableWidgetItem(catalogueCellText(FListaDeComponentes[i].Titulo)));
    // Needs the stored list and the row count set above, since it writes one type cell for each
    // component.
    translateGrid();
    // One entry per component in list order, so an index in the filter is also the grid row and
    // the list index.
    QList<QStringList> titles;
    for (const TComponente& c : FListaDeComponentes)
        titles.append({c.Titulo});
    m_filter.clear();
    m_filter.setRows(titles);
    showFilteredRows(stgLista, m_filter);
    lblFiltro->hide();
    // An empty list leaves this at 0, and the handlers of both buttons then do nothing.
    vLinhaSelecionada = 0;
    if (!FListaDeComponentes.isEmpty())
        SelecionaLinha(1);
    stgLista->setFocus();
}

void TfrmComponentes::SelecionaLinha(int row)
{
    // Rows count from 1 here: row 3 reads list entry 2 and makes grid row 2 current. A row outside
    // the list changes nothing.
    if (row < 1 || row > FListaDeComponentes.size())
        return;
    const ComponentSelection s = selectComponent(
        FListaDeComponentes[row - 1], m_context.paths.programFolder(), MovieView::mediaFolder(), group());
    redDescricao->setPlainText(catalogueText(s.description));
    // A component without a photo still loads, with an empty path; skipping the call would leave
    // the former component's picture requested.
    swfImagem->load(s.photo.value_or(QString()));
    smbVideos->setEnabled(s.videoEnabled);
    smbDetalhes->setEnabled(s.detailEnabled);
    vLinhaSelecionada = row;
    // Keeps setCurrentCell() from coming back here through currentCellChanged.
    const QSignalBlocker quiet(stgLista);
    stgLista->setCurrentCell(row - 1, 0);
}

void TfrmComponentes::applyFilter()
{
    // The first row still shown, counted from 0, or a negative number when none is left.
    const int first = showFilteredRows(stgLista, m_filter);
    lblFiltro->setVisible(m_filter.isActive());
    writeFilterLine();
    // A selection that still matches is kept. With row 5 selected, a filter leaving rows 2 and 5
    // changes nothing; one leaving rows 2 and 7 gives first = 1 and selects row 2.
    if (vLinhaSelecionada >= 1 && m_filter.accepts(vLinhaSelecionada - 1))
        return;
    if (first >= 0) {
        SelecionaLinha(first + 1);
        return;
    }
    // Every row filtered out: nothing is selected.
    vLinhaSelecionada = 0;
    // Clears what SelecionaLinha() had set, so that neither the texts nor the buttons refer to a
    // hidden row.
    const QSignalBlocker quiet(stgLista);
    stgLista->setCurrentCell(-1, -1);
    stgLista->clearSelection();
    redDescricao->clear();
    swfImagem->load(QString());
    smbVideos->setEnabled(false);
    smbDetalhes->setEnabled(false);
}

void TfrmComponentes::writeFilterLine()
{
    // Also run on a language switch, because the caption is joined with the typed text here and
    // not set by the table.
    lblFiltro->setText(TraduzChave(silTradutor, QStringLiteral("strFiltro")) + QStringLiteral(": ") +
                       m_filter.text());
}

bool TfrmComponentes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != stgLista || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter is handled before the filter gets the key, and returning true keeps it from the grid.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        smbDetalhesClick();
        return true;
    }
    // A key the filter takes stops here; one it declines goes on to the grid, which handles it as
    // usual.
    if (m_filter.takeKey(key->key(), key->text())) {
        applyFilter();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmComponentes::smbVideosClick()
{
    // The index below is one less than the selected row, so 0 must not get past this check.
    if (vLinhaSelecionada < 1)
        return;
    const TComponente& c = FListaDeComponentes[vLinhaSelecionada - 1];
    TfrmVideos videos(this);
    videos.ShowModal(componentVideo(c, m_context.paths.programFolder(), group()), c.Texto_Video);
}

void TfrmComponentes::smbDetalhesClick()
{
    // Double-click and Enter arrive here without the button, so its enabled state is checked again
    // for them.
    if (vLinhaSelecionada >= 1 && smbDetalhes->isEnabled())
        TfrmDetalheComponente::Detalhar(m_context, FListaDeComponentes[vLinhaSelecionada - 1], geometry());
}

void TfrmComponentes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
    // The detail laid over the view keeps covering it when the main area changes size.
    if (QWidget* over = m_context.window.views().view(view_names::kComponentDetail))
        over->setGeometry(geometry());
}

void TfrmComponentes::layOut()
{
    // The split depends on the main window's size as well as on the view's own.
    const SplitViewGeometry g = splitViewGeometry(m_context.window.ownerWindow()->size(), size());
    pnlBotoes->setGeometry(g.buttonBar);
    smbZoom100->move(5, 4);
    // 130 is the button's width of 125 and a margin of 5, and 260 is twice that. In a view 800
    // wide Details runs from 670 to 795 and Videos from 540 to 665.
    smbDetalhes->move(width() - 130, 4);
    smbVideos->move(width() - 260, 4);
    pnlLista->setGeometry(g.docked);
    pnlFD->setGeometry(g.rest);
    // The grid, the filter line and the tabs fill their panels, so the panels get their geometry
    // first.
    stgLista->setGeometry(pnlLista->rect());
    placeFilterLine(lblFiltro, pnlLista->rect());
    m_tabs->setGeometry(pnlFD->rect());
    // Read after the grid was resized, so the columns are shared out over its new width.
    const GridColumns columns = componentGridColumns(stgLista->width());
    stgLista->setColumnWidth(0, columns.description);
    stgLista->setColumnWidth(1, columns.type);
}

} // namespace trevik
