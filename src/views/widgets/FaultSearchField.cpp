/*
 * Lets the user type words and pick a matching fault from a list that drops below the field.
 * Typing restarts a zero-length timer, whose timeout searches an index file kept for the
 * catalogue; when that file does not open, a low-priority thread builds it while a progress bar
 * and cancel button show. Whether m_build is set decides the layout, the placeholder and which
 * note a search gives, so layOut() and retranslate() follow each change of it. List items carry
 * only a number pointing into m_found, so the list and m_found change together. The chosen fault
 * goes to the m_opener callback.
 */
#include "views/widgets/FaultSearchField.h"

#include "catalogue/CatalogueError.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "views/FaultSearchBuild.h"
#include "views/FaultSearchIndex.h"
#include "views/RepairInfoLists.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QToolButton>

namespace trevik {
namespace {

constexpr int kFaultRole = Qt::UserRole;  // vehicle index * kFaultsStride + fault index; absent on headings
// A vehicle's fault index must stay below this. With 1000 faults under vehicle 1, the last would
// still be 1999, but one more would give 2000 and be read back as vehicle 2, fault 0.
constexpr int kFaultsStride = 1000;
constexpr int kResultsMinimumWidth = 480;

// Tests that the number is present, not that it is non-zero: the first fault of the first vehicle
// is stored as 0.
bool isFault(const QListWidgetItem* item)
{
    return item && item->data(kFaultRole).isValid();
}

} // namespace

FaultSearchField::FaultSearchField(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_progress(new QProgressBar(this)),
      m_cancel(new QToolButton(this)), m_results(new QListWidget(this))
{
    setObjectName(QStringLiteral("pnlFaultSearch"));
    m_edit->setObjectName(QStringLiteral("edtFaultSearch"));
    m_edit->setClearButtonEnabled(true);
    m_edit->installEventFilter(this);
    m_progress->setObjectName(QStringLiteral("pbrFaultSearch"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setFormat(QStringLiteral("%p%"));
    m_progress->hide();
    m_cancel->setObjectName(QStringLiteral("smbFaultSearchCancel"));
    m_cancel->setText(QStringLiteral("✕"));
    m_cancel->hide();
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        if (m_build)
            m_build->cancel();
    });

    m_results->setObjectName(QStringLiteral("lstFaultSearch"));
    m_results->setFocusPolicy(Qt::NoFocus); // the typing goes on in the field
    m_results->setUniformItemSizes(true);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->hide();
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Headings are enabled items and so report clicks too; they are ignored here.
        // chooseCurrent() reads the list's current item, which is why the clicked one is made
        // current first.
        if (isFault(item)) {
            m_results->setCurrentItem(item);
            chooseCurrent();
        }
    });

    m_pending.setSingleShot(true);
    m_pending.setInterval(0); // one search for the keys already waiting, as a paste gives
    connect(&m_pending, &QTimer::timeout, this, &FaultSearchField::search);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { m_pending.start(); });

    // Ctrl+F from anywhere in the window, as the window itself sees Ctrl+Q.
    qApp->installEventFilter(this);
    // Open results are searched again rather than relabelled, because the language is one of the
    // arguments of the search.
    connect(&silDispatcher(), &LanguageDispatcher::languageChanged, this, [this] {
        retranslate();
        if (m_results->isVisible())
            search();
    });
    retranslate();
}

FaultSearchField::~FaultSearchField()
{
    m_build.reset(); // cancels and waits
    // placeResults() may have handed the list to the top window, in which case destroying this
    // field's children would not reach it.
    delete m_results.data();
}

QString FaultSearchField::text(const char* key) const
{
    return TraduzChave(m_table, QLatin1String(key));
}

void FaultSearchField::retranslate()
{
    m_edit->setPlaceholderText(text(m_build ? "strBuscaPreparando" : "strBuscaFalha"));
    m_progress->setToolTip(text("strBuscaPreparando"));
    m_cancel->setToolTip(text("strBuscaCancelar"));
}

void FaultSearchField::setCatalogue(const QString& catalogueFile, const CatalogueIdentity& identity)
{
    if (m_build)
        return; // a second start-up pass over the same catalogue: the build under way serves it
    m_catalogueFile = catalogueFile;
    m_identity = identity;
    // Set before the index is tried, since startBuild() and buildFinished() use the same path.
    m_indexFile = FaultSearchIndex::fileFor(FaultSearchIndex::cacheFolder(), catalogueFile);
    m_index = FaultSearchIndex::open(m_indexFile, identity);
    if (!m_index.isOpen())
        startBuild();
}

void FaultSearchField::startBuild()
{
    if (m_catalogueFile.isEmpty() || m_build)
        return;
    // From here until buildFinished() opens the new index, search() finds it closed and shows the
    // build's progress instead of results.
    m_index.close();
    m_buildError.clear();
    m_build = std::make_unique<FaultSearchBuild>(m_catalogueFile, m_identity, m_indexFile,
                                                 silDispatcher().language());
    connect(m_build.get(), &FaultSearchBuild::progressed, this, [this](int percent) {
        m_progress->setValue(percent);
        if (m_results->isVisible())
            search(); // the note says how far the build is
    });
    connect(m_build.get(), &QThread::finished, this, &FaultSearchField::buildFinished);
    m_progress->setValue(0);
    layOut();
    retranslate();
    m_build->start(QThread::LowPriority);
}

void FaultSearchField::buildFinished()
{
    // Only a build that has stopped is collected; a call that finds none, or one still running,
    // leaves everything as it is.
    if (!m_build || m_build->isRunning())
        return;
    // Taken out of m_build before anything else, so that layOut(), retranslate() and search()
    // below already see an idle field. The thread object itself lives to the end of this method,
    // as its error and outcome are still read.
    const std::unique_ptr<FaultSearchBuild> build = std::move(m_build);
    m_buildError = build->error();
    if (build->complete())
        m_index = FaultSearchIndex::open(m_indexFile, m_identity);
    layOut();
    retranslate();
    if (!m_edit->text().isEmpty())
        search();
    Q_EMIT buildEnded(m_index.isOpen());
}

void FaultSearchField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

// While a build runs, the edit gives up room on its right. At 600 by 30 the bar is min(150, 300) =
// 150 wide: the edit gets 600 - 184 = 416, the bar starts at 418 and the button at 570, with 2
// pixels between them. When idle, the edit takes the full width.
void FaultSearchField::layOut()
{
    const bool busy = m_build != nullptr;
    const int h = height();
    const int barWidth = busy ? std::min(150, width() / 2) : 0;
    m_edit->setGeometry(0, 0, width() - (busy ? barWidth + h + 4 : 0), h);
    m_progress->setGeometry(width() - barWidth - h - 2, 0, barWidth, h);
    m_cancel->setGeometry(width() - h, 0, h, h);
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    if (m_results->isVisible())
        placeResults();
}

void FaultSearchField::search()
{
    const QString typed = m_edit->text();
    if (typed.trimmed().isEmpty()) {
        closeResults();
        return;
    }
    // With no index, a running build comes first, then the error of the last one; the remaining
    // note covers a build that ended with neither an index nor an error, such as a cancelled one.
    if (!m_index.isOpen()) {
        if (m_build)
            showNote(text("strBuscaAguarde").arg(m_progress->value()));
        else if (!m_buildError.isEmpty())
            showNote(text("strBuscaFalhou").arg(m_buildError));
        else
            showNote(text("strBuscaParada"));
        return;
    }
    if (!FaultSearch::searchable(typed)) {
        showNote(text("strBuscaCurta"));
        return;
    }
    try {
        // Asked afresh on each search; without a callback it counts as false.
        const bool homologation = m_homologation && m_homologation();
        showResults(FaultSearch::find(m_index, typed, catalogueLanguageCode(silDispatcher().language()),
                                      homologation));
    } catch (const CatalogueError& error) {
        // A damaged index: the next catalogue opening builds it again.
        m_index.close();
        // With the index closed and no build under way, Enter also starts a new build, through
        // chooseCurrent().
        QFile::remove(m_indexFile);
        showNote(text("strBuscaFalhou").arg(error.userMessage()));
    }
}

void FaultSearchField::showNote(const QString& note)
{
    // A note has no fault number and no flags, so the arrow keys, Enter and clicks all pass it by.
    m_found.clear();
    m_results->clear();
    auto* item = new QListWidgetItem(note, m_results);
    item->setFlags(Qt::NoItemFlags);
    placeResults();
}

void FaultSearchField::showResults(const QList<FaultSearchVehicle>& vehicles)
{
    if (vehicles.isEmpty()) {
        showNote(text("strBuscaNada"));
        return;
    }
    m_found = vehicles;
    m_results->clear();
    QFont heading = m_results->font();
    heading.setBold(true);
    for (int v = 0; v < vehicles.size(); ++v) {
        const FaultSearchVehicle& vehicle = vehicles.at(v);
        auto* title = new QListWidgetItem(
            QStringLiteral("%1 › %2 › %3").arg(vehicle.make, vehicle.model, vehicle.system), m_results);
        title->setFlags(Qt::ItemIsEnabled);
        title->setFont(heading);
        title->setToolTip(title->text()); // a long system name is cut on the line
        for (int f = 0; f < vehicle.faults.size(); ++f) {
            const FaultSearchFault& fault = vehicle.faults.at(f);
            auto* item = new QListWidgetItem(QStringLiteral("    %1   %2").arg(fault.pc, fault.title), m_results);
            // Vehicle 2, fault 7 is stored as 2007; chooseCurrent() gets them back as 2007 / 1000
            // and 2007 % 1000.
            item->setData(kFaultRole, v * kFaultsStride + f);
        }
    }
    if (vehicles.size() >= FaultSearch::kMaximumVehicles)
        (new QListWidgetItem(text("strBuscaMais"), m_results))->setFlags(Qt::NoItemFlags);
    placeResults();
    m_results->setCurrentRow(1); // the first fault, under its vehicle
    m_results->scrollToTop();
}

void FaultSearchField::placeResults()
{
    QWidget* top = window();
    // As a child of this field the list would be clipped to the field's own rectangle. Changing
    // the parent hides a widget, so show() below is needed even if it was visible.
    if (m_results->parentWidget() != top)
        m_results->setParent(top);
    // The list hangs from the field's lower right corner and grows leftwards. For a field 300 wide
    // ending at x = 1000 in a window 1024 wide, it is 480 wide and starts at 520.
    const QPoint below = mapTo(top, QPoint(width(), height() + 2));
    const int w = std::min(std::max(width(), kResultsMinimumWidth), top->width() - 8);
    const int rows = std::min(m_results->count(), 24);
    // The size hint is -1 when there is no row, hence the floor.
    const int rowHeight = std::max(m_results->sizeHintForRow(0), 16);
    const int h = std::min(rows * rowHeight + 2 * m_results->frameWidth() + 4, top->height() - below.y() - 8);
    // Near the bottom of the window the height left may be tiny or negative; one row is kept even
    // then.
    m_results->setGeometry(std::max(4, below.x() - w), below.y(), w, std::max(h, rowHeight));
    m_results->show();
    m_results->raise();
}

void FaultSearchField::closeResults()
{
    m_results->hide();
}

// Steps over headings and notes and stops at either end without wrapping: with faults in rows 1, 2
// and 4 and a heading in row 3, Down from 2 goes to 4. If the list is closed, the first press only
// opens it.
void FaultSearchField::moveCurrent(int step)
{
    if (!m_results->isVisible()) {
        if (!m_edit->text().trimmed().isEmpty())
            search();
        return;
    }
    for (int row = m_results->currentRow() + step; row >= 0 && row < m_results->count(); row += step) {
        if (isFault(m_results->item(row))) {
            m_results->setCurrentRow(row);
            return;
        }
    }
}

void FaultSearchField::chooseCurrent()
{
    // Enter doubles as the way to restart a build that was cancelled or failed; the search after
    // it puts up the waiting note if something is typed.
    if (!m_index.isOpen() && !m_build && !m_catalogueFile.isEmpty()) {
        startBuild();
        search();
        return;
    }
    const QListWidgetItem* item = m_results->isVisible() ? m_results->currentItem() : nullptr;
    if (!isFault(item))
        return;
    const int at = item->data(kFaultRole).toInt();
    // Copies, so they stay whole whatever the opener does to this field. The list is closed before
    // the opener runs, which lets the note for a refusal remain on screen.
    const FaultSearchVehicle vehicle = m_found.value(at / kFaultsStride);
    const FaultSearchFault fault = vehicle.faults.value(at % kFaultsStride);
    closeResults();
    if (m_opener && !m_opener(vehicle.codes, fault.scanner, fault.pc))
        showNote(text("strBuscaIndisponivel"));
}

bool FaultSearchField::eventFilter(QObject* watched, QEvent* event)
{
    // The application-wide filter sees the events of every window, so the key counts only when it
    // goes to a widget of this one. The widget test must precede the cast.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window() &&
        m_edit->isEnabled() && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Find)) {
        m_edit->setFocus(Qt::ShortcutFocusReason);
        m_edit->selectAll();
        return true;
    }
    // The edit is filtered both through the application and directly. Returning true at the first
    // pass ends delivery, so one Down moves one row.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            moveCurrent(1);
            return true;
        case Qt::Key_Up:
            moveCurrent(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseCurrent();
            return true;
        case Qt::Key_Escape:
            if (m_results->isVisible())
                closeResults();
            else
                m_edit->clear();
            return true;
        default:
            break;
        }
    }
    // A click on the list does not come here, as the list never takes the focus; the edit's
    // context menu does, with the popup reason, and leaves the results open.
    if (watched == m_edit && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        closeResults();
    return QWidget::eventFilter(watched, event);
}

} // namespace trevik
