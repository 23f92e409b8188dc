#pragma once

#include <QFrame>
#include <QStringList>

class QListWidget;

namespace trevik {

// The navigator's drop-down: a pop-up list under the top button bar, up to 20 entries in view, 24-pixel
// Arial, no typing completion. A click or Enter chooses an entry; Escape or a click elsewhere closes it
// without a choice.
class SelectionList : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kVisibleEntries = 20;

    explicit SelectionList(QWidget* parent);

    // Shows entries with entry `selected` current (-1: none), its top left at globalTopLeft.
    void openAt(const QStringList& entries, int selected, const QPoint& globalTopLeft, int width);
    QListWidget* lista() const { return m_list; }

Q_SIGNALS:
    void escolhido(int index);
    // Hidden, chosen from or not.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void choose(int index);

    QListWidget* m_list;
};

} // namespace trevik
