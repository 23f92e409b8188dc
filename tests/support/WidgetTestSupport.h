#pragma once

#include "support/TestApplication.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace trevik {

// The QApplication that every widget test of this program runs in.
inline void ensureApplication()
{
    test::makeApplication<QApplication>();
}

// Runs show() (which opens a modal dialog) and hands the dialog to act() once it is up. act() must end
// the dialog; if none appears within a generous time the test fails instead of hanging.
inline int withModal(const std::function<int()>& show, const std::function<void(QDialog*)>& act)
{
    QTimer poll;
    int waited = 0;
    bool acted = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !acted) {
            acted = true;
            act(dialog);
        } else if (!dialog && (waited += 10) > 20000) {
            poll.stop();
            ADD_FAILURE() << "no modal dialog appeared";
        }
    });
    poll.start(10);
    const int result = show();
    poll.stop();
    EXPECT_TRUE(acted) << "the dialog ended before it could be driven";
    return result;
}

// A show() that must not open a dialog: one that does is closed and the test fails.
inline int withoutModal(const std::function<int()>& show)
{
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "a dialog was shown";
            dialog->done(-1);
        }
    });
    poll.start(10);
    return show();
}

} // namespace trevik
