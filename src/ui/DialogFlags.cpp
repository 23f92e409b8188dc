/*
 * Splits the integer that describes a standard dialog into its groups, and works out which buttons
 * the remaining set has and which of them focus, Enter and Escape go to. No state is kept: the
 * list from buttonSetKinds is what the Enter and Escape lookups search.
 */
#include "ui/DialogFlags.h"

#include <algorithm>

namespace trevik {
namespace {

constexpr int kForeground = 0x10000;

// The order of wanted decides, not the order of the buttons: the second kind is looked for only
// when the first is absent.
int indexOfFirst(const std::vector<ButtonKind>& buttons, std::initializer_list<ButtonKind> wanted)
{
    for (ButtonKind kind : wanted) {
        auto it = std::find(buttons.begin(), buttons.end(), kind);
        if (it != buttons.end())
            return static_cast<int>(it - buttons.begin());
    }
    return -1;
}

} // namespace

DialogFlags decodeDialogFlags(int flags)
{
    DialogFlags result;
    int rest = flags;
    // Each group is taken off by subtraction, so the highest must go first. 0x10124 gives
    // foreground, then default button 2, then Question (0x20), and leaves 4, the YesNo set.
    if (rest >= kForeground) {
        result.foreground = true;
        rest -= kForeground;
    }
    // Values must run downwards: with 0x100 first, 0x300 would match it and leave 0x200 behind for
    // the icon step.
    for (int value : {0x300, 0x200, 0x100}) {
        if (rest >= value) {
            result.defaultButton = value / 0x100 + 1;
            rest -= value;
            break;
        }
    }
    for (int value : {0x40, 0x30, 0x20, 0x10}) {
        if (rest >= value) {
            result.icon = static_cast<DialogIcon>(value);
            rest -= value;
            break;
        }
    }
    // Whatever no group took off stays here, so 0x400 ends as 0xC0, which buttonSetKinds answers
    // with nothing.
    result.buttonSet = rest;
    return result;
}

std::optional<std::vector<ButtonKind>> buttonSetKinds(int buttonSet)
{
    using K = ButtonKind;
    switch (static_cast<ButtonSet>(buttonSet)) {
    case ButtonSet::OK:
        return std::vector{K::OK};
    case ButtonSet::OKCancel:
        return std::vector{K::OK, K::Cancel};
    case ButtonSet::AbortRetryIgnore:
        return std::vector{K::Abort, K::Retry, K::Ignore};
    case ButtonSet::YesNoCancel:
        return std::vector{K::Yes, K::No, K::Cancel};
    case ButtonSet::YesNo:
        return std::vector{K::Yes, K::No};
    case ButtonSet::RetryCancel:
        return std::vector{K::Retry, K::Cancel};
    }
    return std::nullopt;
}

int focusedButtonIndex(int defaultButton, int count)
{
    if (count <= 0 || defaultButton <= 1)
        return 0;
    // Button 4 of 3 wraps to index 0; the check above also keeps a count of 0 out of the modulo.
    return (defaultButton - 1) % count;
}

int enterButtonIndex(const std::vector<ButtonKind>& buttons)
{
    return indexOfFirst(buttons, {ButtonKind::OK, ButtonKind::Yes});
}

int escapeButtonIndex(const std::vector<ButtonKind>& buttons)
{
    return indexOfFirst(buttons, {ButtonKind::Cancel, ButtonKind::No});
}

} // namespace trevik
