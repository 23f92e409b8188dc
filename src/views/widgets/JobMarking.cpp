#include "views/widgets/JobMarking.h"

#include "selection/TSelecao.h"
#include "selection/widgets/MainWindowServices.h"
#include "ui/CustomMsgSettings.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"
#include "ui/UserPrompts.h"
#include "views/JobMarks.h"
#include "views/JobReport.h"
#include "views/ShopHeader.h"
#include "views/widgets/JobReportForm.h"
#include "views/widgets/JobReportPrint.h"
#include "views/widgets/TfrmListas.h"
#include "views/widgets/ViewControls.h"

#include <QDateTime>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace trevik {

JobMarking::JobMarking(TfrmListas& list, QTableWidget* grid, QWidget* buttonBar, JobMarks& marks,
                       const ScreenContext& context)
    : QObject(&list), m_list(list), m_grid(grid), m_marks(marks), m_context(context)
{
    // At the bar's left end, clear of the buttons anchored at its right.
    smbRelatorio = view_controls::button(buttonBar, QStringLiteral("smbRelatorio"), 125, 52);
    smbRelatorio->move(4, 4);
    m_table.apply(smbRelatorio);
    // Tab reaches it in reading order: after the grid, before the buttons at the right.
    QWidget::setTabOrder(m_grid, smbRelatorio);
    connect(smbRelatorio, &QPushButton::clicked, this,
            [this] { guardedAction([this] { smbRelatorioClick(); }); });
    connect(m_grid, &QTableWidget::itemChanged, this, &JobMarking::boxChanged);
}

bool JobMarking::marksKind() const
{
    return m_list.TipoLista() != TTipoInfo::Sinais;
}

void JobMarking::showMarks()
{
    m_marks.follow(m_context.window.selection());
    if (m_list.TipoLista() == TTipoInfo::Falhas)
        m_marks.renewFaults(m_list.ListaDeFalhas());
    smbRelatorio->setVisible(marksKind());
    if (!marksKind())
        return;
    const QSignalBlocker quiet(m_grid);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        QTableWidgetItem* cell = m_grid->item(r, 0);
        if (!cell)
            continue;
        cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
        cell->setCheckState(m_marks.isMarked(m_list.TipoLista(), r) ? Qt::Checked : Qt::Unchecked);
    }
}

bool JobMarking::takeKey(int key)
{
    const int row = m_grid->currentRow();
    if (key != Qt::Key_Space || !marksKind() || row < 0 || m_grid->isRowHidden(row) || !m_grid->item(row, 0))
        return false;
    QTableWidgetItem* cell = m_grid->item(row, 0);
    cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return true;
}

void JobMarking::boxChanged(QTableWidgetItem* item)
{
    if (!marksKind() || item->column() != 0 || !item->data(Qt::CheckStateRole).isValid())
        return;
    m_marks.follow(m_context.window.selection());
    m_marks.setMarked(m_list.TipoLista(), item->row(), item->checkState() == Qt::Checked,
                      m_list.ListaDeFalhas(), m_list.ListaDeSintomas(), m_list.ListaVerificacoes());
}

void JobMarking::smbRelatorioClick()
{
    const TSelecao& selection = m_context.window.selection();
    m_marks.follow(selection);
    if (m_marks.isEmpty()) {
        m_context.prompts.MostraMensagem(TraduzChave(m_table, QStringLiteral("strNadaMarcado")),
                                         TraduzChave(m_table, QStringLiteral("strInfo")), true,
                                         customMsgSettings().ImagemInforma, 0);
        return;
    }
    const std::optional<JobDetails> details = askJobDetails(m_context.window.ownerWindow(), m_marks.details);
    if (!details)
        return;
    m_marks.details = *details;
    const JobReport report = JobReport::compose(ShopHeader::read(m_context.settings), selection, m_marks,
                                                *details, QDateTime::currentDateTime());
    JobReportPrint::preview(m_context.window.ownerWindow(), report, m_context.prompts);
}

} // namespace trevik
