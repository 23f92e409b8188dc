#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace trevik::test {

// Hands each modal window that comes up, in turn, to the next step (which ends it: a button pressed).
class ModalDriver
{
public:
    using Step = std::function<void(QDialog*)>;
    explicit ModalDriver(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_last || m_steps.empty())
                return;
            m_last = dialog;
            const Step step = m_steps.front();
            m_steps.pop_front();
            // Outside this timer's slot, so that a dialog the step opens is polled in turn.
            QTimer::singleShot(0, dialog, [step, dialog] { step(dialog); });
        });
        m_poll.start(10);
    }
    bool finished() const { return m_steps.empty(); }

private:
    std::deque<Step> m_steps;
    QTimer m_poll;
    QPointer<QDialog> m_last;
};

} // namespace trevik::test
