/*
 * Shows one of four kinds of record in a single grid and opens the detail of the selected one.
 * Each Prepara method stores its own list and hands the cell texts to showRows, which rebuilds the
 * grid, resets the filter and selects the first row. FTipoLista tells the other methods which
 * stored list the grid stands for, and vLinhaSelecionada holds the selected row counted from 1,
 * with 0 for none. Grid signals, typed filter text and selectFault all end in SelecionaLinha,
 * which decides whether the detail button is enabled; smbDetalharClick then relies on that state.
 */
#include "views/widgets/TfrmListas.h"

#include "app/ProgramPaths.h"
#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "selection/widgets/ViewHost.h"
#include "selection/widgets/ViewNames.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "views/CatalogueText.h"
#include "views/ListViewLayout.h"
#include "views/widgets/CutCellTooltips.h"
#include "views/widgets/Detalhar.h"
#include "views/widgets/JobMarking.h"
#include "views/widgets/TfrmEsquemaDesc.h"
#include "views/widgets/TfrmSinais.h"
#include "views/widgets/ViewButtonIcons.h"
#include "views/widgets/ViewControls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <optional>

namespace trevik {

namespace {
constexpr int kBarHeight = 60;
constexpr int kRowHeight = 30;
} // namespace

TfrmListas::TfrmListas(const ScreenContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmListas"));
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the white set below would not show.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#frmListas { background: white; }") + view_controls::buttonBarStyle(QStringLiteral("#pnlBotoes")));
    pnlFundo = new QWidget(this);
    pnlFundo->setObjectName(QStringLiteral("pnlFundo"));

    stgListas = new QTableWidget(pnlFundo);
    stgListas->setObjectName(QStringLiteral("stgListas"));
    view_controls::keyboardGrid(stgListas);
    stgListas->verticalHeader()->hide();
    stgListas->verticalHeader()->setDefaultSectionSize(kRowHeight);
    stgListas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgListas->horizontalHeader()->setFixedHeight(kRowHeight);
    stgListas->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stgListas->horizontalHeader()->setSectionsClickable(false);
    stgListas->horizontalHeader()->setStretchLastSection(true);
    CutCellTooltips::install(stgListas);
    stgListas->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgListas->setSelectionMode(QAbstractItemView::SingleSelection);
    stgListas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgListas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stgListas->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stgListas->setWordWrap(false);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    stgListas->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    stgListas->horizontalHeader()->setFont(bold);
    stgListas->setStyleSheet(QStringLiteral(
        "QTableWidget { selection-background-color: rgb(233, 233, 233); selection-color: black; }"
        "QHeaderView::section { background: rgb(211, 220, 208); border: 0; border-right: 1px solid #a0a8a0;"
        " padding-left: 4px; }"));
    // The grid counts rows from 0 and SelecionaLinha from 1. A row of -1 means that the grid has
    // no current cell, and is ignored here.
    connect(stgListas, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            SelecionaLinha(row + 1);
    });
    connect(stgListas, &QTableWidget::cellDoubleClicked, this, [this] { smbDetalharClick(); });

    redDescricao = view_controls::readOnlyText(pnlFundo, QStringLiteral("redDescricao"), 13);

    lblFiltro = view_controls::filterLine(pnlFundo);

    pnlBotoes = view_controls::styledPanel(this, QStringLiteral("pnlBotoes"));
    smbDetalhar = view_controls::button(pnlBotoes, QStringLiteral("smbDetalhar"), 125, 52);
    smbZoom100 = view_controls::zoom100Button(pnlBotoes);
    connect(smbDetalhar, &QPushButton::clicked, this, &TfrmListas::smbDetalharClick);
    connect(smbZoom100, &QPushButton::clicked, this, &TfrmListas::smbZoom100Click);

    // The buttons take their own Enter.
    stgListas->installEventFilter(this);
    // The description gets the filter as well, so Enter is handled the same way there, while typed
    // filter text is taken from the grid alone.
    redDescricao->installEventFilter(this);
    // Focus given to this view lands on the grid, where typing filters the rows.
    setFocusProxy(stgListas);
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, &TfrmListas::writeHeadings);
    silTradutor.apply(this);
}

// Until this is called m_marking is null, which is why showRows and eventFilter test it first.
void TfrmListas::enableJobReport(JobMarks& marks)
{
    m_marking = new JobMarking(*this, stgListas, pnlBotoes, marks, m_context);
}

QString TfrmListas::translate(const char* key) const
{
    return TraduzChave(silTradutor, QLatin1String(key));
}

void TfrmListas::PreparaFalhas(const TListaFalhas& _Falhas)
{
    // Stored before showRows, because the selection made at its end reads the new list.
    FListaDeFalhas = _Falhas;
    QList<QStringList> rows;
    for (const TFalha& f : _Falhas)
        rows.append({f.CodPC, f.Titulo});
    showRows(TTipoInfo::Falhas, {"strCodigo", "strDescricao"}, rows, false, true);
}

void TfrmListas::rewriteFaults(const TListaFalhas& falhas)
{
    // The selected fault is copied and the detail's state noted first, since PreparaFalhas
    // replaces the list and resets the selection.
    const int e = vLinhaSelecionada - 1;
    const std::optional<TFalha> selected =
        e >= 0 && e < FListaDeFalhas.size() ? std::optional(FListaDeFalhas.at(e)) : std::nullopt;
    // The cast is unchecked: the view registered under this name has to be a TfrmEsquemaDesc.
    auto* detail = static_cast<TfrmEsquemaDesc*>(m_context.window.views().view(view_names::kDiagramDescription));
    const bool detailOpen = detail && detail->isVisible() && detail->FTipoInfo == TTipoInfo::Falhas;
    PreparaFalhas(falhas);
    if (!selected)
        return;
    // Found by its codes: the new language may sort the titles differently.
    if (selectFault(selected->Cod, selected->CodPC) && detailOpen)
        Detalhar(m_context, FListaDeFalhas.at(vLinhaSelecionada - 1), geometry());
}

bool TfrmListas::selectFault(int cod, const QString& codPC)
{
    // Both codes have to match; with duplicates the first match wins.
    const auto same = std::find_if(FListaDeFalhas.begin(), FListaDeFalhas.end(),
                                   [&](const TFalha& f) { return f.Cod == cod && f.CodPC == codPC; });
    if (FTipoLista != TTipoInfo::Falhas || same == FListaDeFalhas.end())
        return false;
    // The selection is applied through currentCellChanged. If the cell is already current no
    // signal comes, as after showRows when the match is row 0; vLinhaSelecionada is then already
    // 1.
    stgListas->setCurrentCell(int(same - FListaDeFalhas.begin()), 0);
    return true;
}

void TfrmListas::PreparaSintomas(const TListaSintomas& _Sintomas)
{
    FListaDeSintomas = _Sintomas;
    QList<QStringList> rows;
    for (const TSintoma& s : _Sintomas)
        rows.append({s.Titulo});
    showRows(TTipoInfo::Sintomas, {"strDescricao"}, rows, true, false);
}

void TfrmListas::PreparaVerificacoes(const TListaVerificacoes& _Verificacoes)
{
    FListaVerificacoes = _Verificacoes;
    QList<QStringList> rows;
    for (const TVerificacao& v : _Verificacoes)
        rows.append({v.Titulo});
    showRows(TTipoInfo::Verificacoes, {"strDescricao"}, rows, false, true);
}

void TfrmListas::PreparaTerminais(const TListaTerminais& _Terminais)
{
    FListaTerminais = _Terminais;
    QList<QStringList> rows;
    for (const TTerminalUCE& t : _Terminais)
        rows.append({t.Pino, t.Descricao});
    smbDetalhar->setEnabled(true);
    showRows(TTipoInfo::Sinais, {"strTerminal", "strDescricao"}, rows, false, true);
    // This list takes the whole of its parent's area; the other three Prepara methods leave the
    // geometry alone.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void TfrmListas::writeHeadings()
{
    // Built from the stored keys, so the same method serves a new list, a language change and a
    // change of the filter text.
    QStringList headings;
    for (const QString& key : m_headingKeys)
        headings << TraduzChave(silTradutor, key);
    stgListas->setHorizontalHeaderLabels(headings);
    lblFiltro->setText(translate("strFiltro") + QStringLiteral(": ") + m_filter.text());
}

void TfrmListas::showRows(TTipoInfo kind, const QStringList& headingKeys, const QList<QStringList>& rows,
                          bool withDescription, bool withButtons)
{
    FTipoLista = kind;
    vLinhaSelecionada = 1;
    m_filter.clear();
    m_filter.setRows(rows);
    // Holds back the grid's signals until the method returns, so clearing and filling cannot
    // select rows of a half-built list. SelecionaLinha is therefore called directly at the end.
    const QSignalBlocker quiet(stgListas);
    stgListas->clear();
    m_headingKeys = headingKeys;
    stgListas->setColumnCount(int(headingKeys.size()));
    stgListas->setRowCount(int(rows.size()));
    writeHeadings();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            stgListas->setItem(r, c, new QTableWidgetItem(catalogueCellText(rows.at(r).at(c))));
    }
    // The marks are shown once the rows and their items exist, since clear() above removed the
    // previous items.
    if (m_marking)
        m_marking->showMarks();
    redDescricao->setVisible(withDescription);
    redDescricao->clear();
    pnlBotoes->setVisible(withButtons);
    lblFiltro->hide();
    // Follows the visibility changes above, because layOut gives space according to which areas
    // are hidden.
    layOut();
    if (!rows.isEmpty())
        stgListas->setCurrentCell(0, 0);
    // With an empty list row 1 is out of range, so this clears the selection and disables the
    // detail button.
    SelecionaLinha(vLinhaSelecionada);
}

int TfrmListas::elementCount() const
{
    switch (FTipoLista) {
    case TTipoInfo::Falhas:
        return int(FListaDeFalhas.size());
    case TTipoInfo::Sintomas:
        return int(FListaDeSintomas.size());
    case TTipoInfo::Verificacoes:
        return int(FListaVerificacoes.size());
    case TTipoInfo::Sinais:
        return int(FListaTerminais.size());
    }
    return 0;
}

// Row 3 stands for element 2. A row outside the list or rejected by the filter leaves nothing
// selected.
void TfrmListas::SelecionaLinha(int row)
{
    const int e = row - 1;
    if (e < 0 || e >= elementCount() || !m_filter.accepts(e)) {
        // Nothing selected: an empty list, or every row filtered out.
        vLinhaSelecionada = 0;
        smbDetalhar->setEnabled(false);
        redDescricao->clear();
        return;
    }
    switch (FTipoLista) {
    case TTipoInfo::Falhas:
        smbDetalhar->setEnabled(!FListaDeFalhas.at(e).Texto.isEmpty());
        break;
    // The detail button is left as it was for symptoms; their button bar is hidden, and
    // smbDetalharClick checks for that.
    case TTipoInfo::Sintomas:
        redDescricao->setPlainText(catalogueText(FListaDeSintomas.at(e).Texto));
        break;
    case TTipoInfo::Verificacoes:
        smbDetalhar->setEnabled(!FListaVerificacoes.at(e).Texto.isEmpty());
        break;
    case TTipoInfo::Sinais:
        smbDetalhar->setEnabled(true);
        break;
    }
    vLinhaSelecionada = row;
}

void TfrmListas::smbDetalharClick()
{
    const int e = vLinhaSelecionada - 1;
    // Enter and a double click come here without passing through the button, so its enabled state
    // and the bar's visibility are checked again.
    if (!smbDetalhar->isEnabled() || pnlBotoes->isHidden() || e < 0 || e >= elementCount())
        return;
    switch (FTipoLista) {
    case TTipoInfo::Falhas:
        Detalhar(m_context, FListaDeFalhas.at(e), geometry());
        break;
    case TTipoInfo::Verificacoes:
        Detalhar(m_context, FListaVerificacoes.at(e), geometry());
        break;
    case TTipoInfo::Sinais: {
        // Owned by this view; the guard goes null should the view go first.
        QPointer<TfrmSinais> sinais =
            new TfrmSinais(m_context.window.selection().Sistema.id_grupo_terminais_sinais,
                           m_context.paths.programFolder(), this);
        // Runs until the signal view closes. Nothing after it uses this view's members, which
        // matters if the view is destroyed meanwhile.
        sinais->ShowModal(FListaTerminais.at(e).Sinal);
        delete sinais;
        break;
    }
    case TTipoInfo::Sintomas:
        break;
    }
}

void TfrmListas::smbZoom100Click()
{
    m_context.window.toggleFullView();
    repaint();
}

void TfrmListas::applyFilter()
{
    // The first row still shown, or a negative number when the filter leaves none.
    const int first = view_controls::showFilteredRows(stgListas, m_filter);
    lblFiltro->setVisible(m_filter.isActive());
    writeHeadings();
    layOut();
    const int current = vLinhaSelecionada - 1;
    // A selected row that still passes the filter stays selected, even if it is not the first one
    // shown.
    if (current >= 0 && m_filter.accepts(current))
        return;
    if (first < 0) {
        const QSignalBlocker quiet(stgListas);
        stgListas->setCurrentCell(-1, -1);
        stgListas->clearSelection();
        SelecionaLinha(0);
    } else {
        stgListas->setCurrentCell(first, 0);
        // Called directly as well, because setCurrentCell emits nothing when the cell is already
        // current. If element 1 was selected and the filter leaves elements 4 and 6, first is 4
        // and row 5 becomes selected.
        SelecionaLinha(first + 1);
    }
}

// Handles key presses in a fixed order: Enter opens the detail, then the filter may take the key,
// then the job marking. A key that the filter takes does not reach the marking, and returning true
// keeps a handled key from the watched widget.
bool TfrmListas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        smbDetalharClick();
        return true;
    }
    if (watched == stgListas && m_filter.takeKey(key->key(), key->text())) {
        applyFilter();
        return true;
    }
    if (watched == stgListas && m_marking && m_marking->takeKey(key->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TfrmListas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
    // The detail laid over the list keeps covering it (the full-view toggle resizes the list).
    if (QWidget* over = m_context.window.views().view(view_names::kDiagramDescription))
        over->setGeometry(geometry());
}

void TfrmListas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    stgListas->setFocus();
}

void TfrmListas::layOut()
{
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while a
    // parent is not yet shown, and the layout would then lose the bar.
    const int barHeight = !pnlBotoes->isHidden() ? kBarHeight : 0;
    pnlFundo->setGeometry(0, 0, width(), height() - barHeight);
    pnlBotoes->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
    const int top = (kBarHeight - 52) / 2;
    // Placed from the right edge: in a view 800 wide the zoom button starts at 744 and the detail
    // button at 744 - 129 = 615, both 4 pixels from the top of the bar.
    smbZoom100->move(width() - 52 - 4, top);
    smbDetalhar->move(smbZoom100->x() - 125 - 4, top);

    const QWidget* window = m_context.window.ownerWindow();
    const ListViewLayout layout =
        listViewLayout(FTipoLista, window ? window->size() : size(), pnlFundo->size());
    QRect grid = pnlFundo->rect();
    if (!redDescricao->isHidden()) {
        QRect area = grid;
        if (layout.descriptionDock == ListViewLayout::Dock::Bottom) {
            // QRect's bottom is inclusive, hence the + 1. With a panel 540 high and an extent of
            // 140, the description starts at 539 + 1 - 140 = 400 and the grid ends at 399.
            area.setTop(grid.bottom() + 1 - layout.descriptionExtent);
            grid.setBottom(area.top() - 1);
        } else {
            area.setLeft(grid.right() + 1 - layout.descriptionExtent);
            grid.setRight(area.left() - 1);
        }
        redDescricao->setGeometry(area);
    }
    stgListas->setGeometry(grid);
    // Stops at the shorter of the two counts; the last column is stretched by the header to fill
    // the rest.
    for (int c = 0; c < layout.columnWidths.size() && c < stgListas->columnCount(); ++c)
        stgListas->setColumnWidth(c, layout.columnWidths.at(c));
    view_controls::placeFilterLine(lblFiltro, grid);
}

} // namespace trevik
