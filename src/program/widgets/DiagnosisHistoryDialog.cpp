/*
 * Shows the stored diagnosis launches in a grid that can be filtered by typing and saved as CSV.
 * load() turns the records into text rows once; the grid, the filter and the CSV then all work
 * from that list by the same row number. Keys reach the filter through an event filter on the
 * grid, and a change of the current row puts that launch's full result under it. load() has to run
 * before the dialog is shown, because the constructor only builds empty controls.
 */
#include "program/widgets/DiagnosisHistoryDialog.h"

#include "app/IniFileStore.h"
#include "app/IniWriteError.h"
#include "loading/DiagnosisHistoryRows.h"
#include "ui/CustomMsgSettings.h"
#include "ui/TraduzChave.h"
#include "ui/UserPrompts.h"
#include "views/widgets/ViewControls.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace trevik {
namespace {

// The upper limit of the window's size, and also the size assumed for the screen when none can be
// found.
constexpr QSize kLargest(960, 600);
// What the window frame and a taskbar may take of a small screen.
constexpr int kScreenMargin = 40;
// Applies to every column but the last, which takes the remaining width.
constexpr int kWidestColumn = 150;

} // namespace

DiagnosisHistoryDialog::DiagnosisHistoryDialog(const QString& historyFile, UserPrompts& prompts,
                                               QWidget* parent)
    : QDialog(parent), m_history(historyFile), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmDiagnosisHistory"));
    // A member that can be replaced, so a caller can supply a path without a save dialog;
    // saveCsv() calls whatever is set at that time.
    chooseCsvFile = [this] {
        return view_controls::saveFileName(this, QStringLiteral("diagnosis-history.csv"),
                                           QStringLiteral("CSV (*.csv)"));
    };

    lblVazio = new QLabel(this);
    lblVazio->setObjectName(QStringLiteral("lblVazio"));
    stgHistorico = new QTableWidget(this);
    stgHistorico->setObjectName(QStringLiteral("stgHistorico"));
    stgHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgHistorico->setSelectionMode(QAbstractItemView::SingleSelection);
    stgHistorico->verticalHeader()->hide();
    stgHistorico->setWordWrap(false);
    view_controls::keyboardGrid(stgHistorico);
    // Key presses go to the focused grid and not to the dialog, so they have to be caught here to
    // reach the filter.
    stgHistorico->installEventFilter(this);
    lblFiltro = view_controls::filterLine(this);
    // The selected launch's result in full, which its cell may have to cut.
    lblResultado = new QLabel(this);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblResultado->setTextFormat(Qt::PlainText);
    lblResultado->setWordWrap(true);
    // Grid row r shows m_rows[r], and the result is its last column. The range test matters: the
    // row is -1 when there is no current cell, and load() replaces m_rows before it empties the
    // grid.
    connect(stgHistorico, &QTableWidget::currentCellChanged, this, [this](int row) {
        lblResultado->setText(row >= 0 && row < m_rows.size() ? m_rows.at(row).last() : QString());
    });

    btnSalvarCsv = view_controls::keyButton(this, QStringLiteral("btnSalvarCsv"));
    btnFechar = view_controls::keyButton(this, QStringLiteral("btnFechar"));
    connect(btnSalvarCsv, &QPushButton::clicked, this, &DiagnosisHistoryDialog::saveCsv);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSalvarCsv);
    buttons->addWidget(btnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblVazio);
    layout->addWidget(stgHistorico, 1);
    layout->addWidget(lblResultado);
    layout->addLayout(buttons);
    setTabOrder(stgHistorico, btnSalvarCsv);
    setTabOrder(btnSalvarCsv, btnFechar);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : kLargest;
    // Fits the window to small screens. With 800 x 560 available the limit is 760 x 520 and is
    // used as it is; with 1366 x 728 it is 1326 x 688, so the window gets the full 960 x 600.
    resize(kLargest.boundedTo(available - QSize(kScreenMargin, kScreenMargin)));
    silTradutor.apply(this);
}

QString DiagnosisHistoryDialog::text(const char* key) const
{
    return TraduzChave(silTradutor, QString::fromLatin1(key));
}

// The table's text may hold "%s" for the file, shown with the platform's separators; a text
// without it is shown unchanged.
void DiagnosisHistoryDialog::tell(const char* key, const QString& file)
{
    m_prompts.MostraMensagem(text(key).replace(QLatin1String("%s"), QDir::toNativeSeparators(file)),
                             text("strErro"), true, customMsgSettings().ImagemErro, 0);
}

void DiagnosisHistoryDialog::load()
{
    // The two notices are independent, and neither ends the loading: whatever records were read
    // still fill the grid, possibly none.
    const DiagnosisHistory::Reading reading = m_history.read();
    if (!reading.setAside.isEmpty())
        tell("strHistoricoPostoDeLado", reading.setAside);
    if (reading.unreadable)
        tell("strHistoricoIlegivel", m_history.file());
    m_rows.clear();
    for (const DiagnosisRecord& record : reading.records)
        m_rows.append(historyRow(record, silTradutor));
    // The old filter text goes before the new rows come in, so a reload starts with every row
    // shown and the filter's row numbers match m_rows again.
    m_filter.clear();
    m_filter.setRows(m_rows);

    const QStringList headings = historyHeadings(silTradutor);
    // clear() drops the headings along with the cells but keeps the row and column counts, so both
    // counts and the headings are set anew.
    stgHistorico->clear();
    stgHistorico->setColumnCount(int(headings.size()));
    stgHistorico->setHorizontalHeaderLabels(headings);
    stgHistorico->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        for (int c = 0; c < m_rows.at(r).size(); ++c) {
            auto* item = new QTableWidgetItem(m_rows.at(r).at(c));
            item->setToolTip(item->text());
            stgHistorico->setItem(r, c, item);
        }
    }
    // Measured only now, because the widths depend on the cells just filled in.
    stgHistorico->resizeColumnsToContents();
    // A long port or system name must not push the result out of sight; the cell's tip shows it whole.
    for (int c = 0; c + 1 < stgHistorico->columnCount(); ++c)
        stgHistorico->setColumnWidth(c, std::min(stgHistorico->columnWidth(c), kWidestColumn));
    // The last column is the result, the same one that lblResultado shows in full.
    stgHistorico->horizontalHeader()->setSectionResizeMode(stgHistorico->columnCount() - 1, QHeaderView::Stretch);
    // Making the first row current also fills lblResultado, through currentCellChanged.
    if (!m_rows.isEmpty())
        stgHistorico->setCurrentCell(0, 0);
    lblVazio->setText(text("strNenhumRegistro"));
    lblVazio->setVisible(m_rows.isEmpty());
    btnSalvarCsv->setEnabled(!m_rows.isEmpty());
    lblFiltro->hide();
}

void DiagnosisHistoryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres on the parent's screen, without the taskbar's area. On 1366 x 728 at the origin a
    // 960 x 600 window goes to 682 - 479 = 203 and 363 - 299 = 64.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // With the focus on the grid, typing filters from the first key on.
    stgHistorico->setFocus();
}

void DiagnosisHistoryDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The filter line is not in the layout, so it has to be moved by hand whenever the grid
    // changes its size.
    view_controls::placeFilterLine(lblFiltro, stgHistorico->geometry());
}

// Brings the grid and the filter line in step with m_filter after a key it has taken. A negative
// first means that no row matches, and then no new current cell is set.
void DiagnosisHistoryDialog::applyFilter()
{
    const int first = view_controls::showFilteredRows(stgHistorico, m_filter);
    lblFiltro->setText(text("strFiltro") + QStringLiteral(": ") + m_filter.text());
    lblFiltro->setVisible(m_filter.isActive());
    view_controls::placeFilterLine(lblFiltro, stgHistorico->geometry());
    if (first >= 0)
        stgHistorico->setCurrentCell(first, 0);
}

bool DiagnosisHistoryDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == stgHistorico && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key the filter takes stops here, or the grid would also act on it with its own search
        // by typing. A key it declines goes on as usual, which is how Esc can still close the
        // dialog.
        if (m_filter.takeKey(key->key(), key->text())) {
            applyFilter();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Writes the accepted rows in grid order under the translated headings. An empty file name means
// that no file was chosen, and nothing is written.
void DiagnosisHistoryDialog::saveCsv()
{
    QString file = chooseCsvFile();
    if (file.isEmpty())
        return;
    // "launches" becomes "launches.csv" and "launches.txt" becomes "launches.txt.csv", while
    // "launches.CSV" stays as it is.
    if (!file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        file += QLatin1String(".csv");
    // What the grid shows, filter and all.
    QList<QStringList> shown;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_filter.accepts(r))
            shown.append(m_rows.at(r));
    }
    // Only a failed write is told here; any other exception leaves this method.
    try {
        replaceIniFile(file, historyCsv(historyHeadings(silTradutor), shown));
    } catch (const IniWriteError&) {
        tell("strCsvNaoGravado", file);
    }
}

} // namespace trevik
