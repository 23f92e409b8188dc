#pragma once

#include <optional>
#include <vector>

namespace trevik {

// The buttons of a standard dialog; each value is the result the dialog returns when it is pressed.
enum class ButtonKind { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The button sets, the flags' last group.
enum class ButtonSet { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };

// The flags of a dialog with that button set and nothing else.
constexpr int dialogFlags(ButtonSet set)
{
    return static_cast<int>(set);
}

// The flags of a dialog with that button set whose focus starts on button defaultButton (counted from 1, up to 4).
constexpr int dialogFlags(ButtonSet set, int defaultButton)
{
    return (defaultButton - 1) * 0x100 + static_cast<int>(set);
}

// Whether a dialog's result is that button.
constexpr bool answered(int result, ButtonKind button)
{
    return result == static_cast<int>(button);
}

// The system icon chosen by the flags; the value is the flag group's value.
enum class DialogIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };

// Result of an option dialog's button, counted from 1.
constexpr int optionResult(int optionNumber)
{
    return 10 + optionNumber;
}

struct DialogFlags
{
    bool foreground = false;
    int defaultButton = 1; // counted from 1
    DialogIcon icon = DialogIcon::None;
    int buttonSet = 0;
};

// Reads the groups in their fixed order: foreground, default button, icon, and the rest as button set.
DialogFlags decodeDialogFlags(int flags);

// The buttons of a set, left to right; nothing for an unknown set (no dialog is shown).
std::optional<std::vector<ButtonKind>> buttonSetKinds(int buttonSet);

// The button (index from 0) that takes the keyboard focus for default button d among count buttons:
// the focus moves forward d - 1 times from the first one, wrapping around.
int focusedButtonIndex(int defaultButton, int count);

// The button Enter presses when no button has the focus (OK, else Yes), or -1.
int enterButtonIndex(const std::vector<ButtonKind>& buttons);
// The button Escape presses (Cancel, else No), or -1: then Escape does nothing.
int escapeButtonIndex(const std::vector<ButtonKind>& buttons);

} // namespace trevik
