#pragma once

#include <QKeyEvent>

namespace trevik {

// Return or the keypad's Enter without a modifier: the key that presses the focused button.
inline bool isPlainEnter(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace trevik
