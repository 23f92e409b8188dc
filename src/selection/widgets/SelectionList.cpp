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
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

void SelectionList::abre(const QStringList& entries, int selected, const QPoint& globalTopLeft, int width)
{
    m_list->clear();
    for (const QString& entry : entries) {
        // The empty entry still needs a row the user can click.
        auto* item = new QListWidgetItem(entry, m_list);
        item->setSizeHint(QSize(0, QFontMetrics(m_list->font()).height() + 4));
    }
    m_list->setCurrentRow(selected);
    if (selected < 0)
        m_list->clearSelection();
    const int rows = std::clamp(int(entries.size()), 1, kVisibleEntries);
    const int rowHeight = QFontMetrics(m_list->font()).height() + 4;
    setGeometry(QRect(globalTopLeft, QSize(width, rows * rowHeight + 2 * m_list->frameWidth() + 2)));
    show();
    m_list->setFocus();
}

bool SelectionList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentRow() >= 0) {
            choose(m_list->currentRow());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void SelectionList::choose(int index)
{
    hide();
    Q_EMIT escolhido(index);
}

} // namespace trevik
