/*
 * Shows the navigator's entries in a pop-up and reports the row the user picks. openAt refills and
 * sizes the list on every opening, so one object serves all three navigator buttons. A click and
 * the Enter key both end in choose, while any way of hiding the pop-up passes through hideEvent
 * and emits closed.
 */
#include "selection/widgets/SelectionList.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace trevik {

SelectionList::SelectionList(QWidget* parent) : QFrame(parent, Qt::Popup), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("cbxLista"));
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    m_list->setFont(font);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list has the focus and would get Enter itself, so its keys are caught before it sees
    // them.
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

void SelectionList::openAt(const QStringList& entries, int selected, const QPoint& globalTopLeft, int width)
{
    m_list->clear();
    // The empty entry still needs a row the user can click, as high as the others.
    const int rowHeight = QFontMetrics(m_list->font()).height() + 6;
    for (const QString& entry : entries)
        (new QListWidgetItem(entry, m_list))->setSizeHint(QSize(0, rowHeight));
    m_list->setCurrentRow(selected);
    if (selected < 0)
        m_list->clearSelection();
    // Three entries make the pop-up three rows high, fifty make it twenty and the rest scroll.
    const int rows = std::clamp(int(entries.size()), 1, kVisibleEntries);
    const int listHeight =
        rows * (m_list->sizeHintForRow(0) + 2 * m_list->spacing()) + 2 * m_list->frameWidth();
    // The extra 1 is the layout's margin inside the frame, counted on both sides.
    setGeometry(QRect(globalTopLeft, QSize(width, listHeight + 2 * (frameWidth() + 1))));
    show();
    m_list->setFocus();
}

bool SelectionList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With no current row Enter is left to the list, so -1 is never reported as a choice.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentRow() >= 0) {
            choose(m_list->currentRow());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void SelectionList::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}

void SelectionList::choose(int index)
{
    // Hiding emits closed at once, so listeners hear closed before escolhido. The window relies on
    // this: the focus goes back to the button first, and whatever the choice opens can then take
    // it.
    hide();
    Q_EMIT escolhido(index);
}

} // namespace trevik
