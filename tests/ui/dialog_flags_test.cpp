/*
 * Checks how one flags number describes a message dialog and what follows from it: icon, buttons,
 * focus, and the Enter and Escape keys. decodeDialogFlags splits the number into groups, and its
 * buttonSet goes to buttonSetKinds, which lists the buttons or gives no value for an unknown set.
 * The index functions then work on that list or on its length. No window is needed for any of
 * this.
 */
#include "ui/DialogFlags.h"

#include <gtest/gtest.h>

namespace trevik {
namespace {

struct FlagsCase
{
    int flags;
    bool foreground;
    int defaultButton;
    DialogIcon icon;
    int buttonSet;
};

TEST(DialogFlagsTest, GroupsAreReadInTheirOrder)
{
    // Each hexadecimal digit is a group of its own: 0x124 has 4 for the button set, 2 for the
    // question icon and 1 for the second button as default. 0x10000 asks for the foreground.
    const FlagsCase cases[] = {
        {0, false, 1, DialogIcon::None, 0},          {0x24, false, 1, DialogIcon::Question, 4},
        {0x124, false, 2, DialogIcon::Question, 4},  {0x213, false, 3, DialogIcon::Error, 3},
        {0x334, false, 4, DialogIcon::Warning, 4},   {0x41, false, 1, DialogIcon::Information, 1},
        {0x10024, true, 1, DialogIcon::Question, 4}, {0x10000, true, 1, DialogIcon::None, 0},
        {0x105, false, 2, DialogIcon::None, 5},
    };
    for (const FlagsCase& c : cases) {
        SCOPED_TRACE(c.flags);
        const DialogFlags decoded = decodeDialogFlags(c.flags);
        EXPECT_EQ(decoded.foreground, c.foreground);
        EXPECT_EQ(decoded.defaultButton, c.defaultButton);
        EXPECT_EQ(decoded.icon, c.icon);
        EXPECT_EQ(decoded.buttonSet, c.buttonSet);
    }
}

TEST(DialogFlagsTest, ButtonSetsAndTheirResults)
{
    using K = ButtonKind;
    // The position in this list is the button set number, so the order of the rows matters.
    const std::vector<std::vector<ButtonKind>> sets = {
        {K::OK},         {K::OK, K::Cancel},   {K::Abort, K::Retry, K::Ignore}, {K::Yes, K::No, K::Cancel},
        {K::Yes, K::No}, {K::Retry, K::Cancel}};
    for (int set = 0; set < 6; ++set)
        EXPECT_EQ(buttonSetKinds(set), sets[set]) << set;
    // The enum values equal the Windows message box results, so a kind can be cast straight to the
    // dialog's answer.
    const std::vector<int> results = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<ButtonKind> kinds = {K::OK, K::Cancel, K::Abort, K::Retry, K::Ignore, K::Yes, K::No};
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(static_cast<int>(kinds[i]), results[i]);
    // Option buttons answer from 11 upwards, clear of the results 1 to 7 above.
    EXPECT_EQ(optionResult(1), 11);
}

TEST(DialogFlagsTest, FlagsWithADefaultButtonReadBack)
{
    for (const ButtonSet set : {ButtonSet::OK, ButtonSet::YesNo, ButtonSet::YesNoCancel})
        for (int defaultButton = 1; defaultButton <= 4; ++defaultButton) {
            const DialogFlags decoded = decodeDialogFlags(dialogFlags(set, defaultButton));
            EXPECT_EQ(decoded.defaultButton, defaultButton);
            EXPECT_EQ(decoded.buttonSet, static_cast<int>(set));
            EXPECT_EQ(decoded.icon, DialogIcon::None);
        }
}

TEST(DialogFlagsTest, UnknownButtonSetsShowNothing)
{
    // Sets end at 5. The last two samples add an icon or the foreground flag to set 6, which must
    // not make it valid.
    for (int flags : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -1, 0x46, 0x10006}) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(buttonSetKinds(decodeDialogFlags(flags).buttonSet).has_value());
    }
}

TEST(DialogFlagsTest, DefaultButtonMovesTheFocusForwardWrapping)
{
    struct Case
    {
        int defaultButton;
        int count;
        int focused;
    };
    // Focus steps forward from the first button defaultButton - 1 times: 5 of 3 is 4 % 3 = 1. 0
    // behaves like 1.
    const Case cases[] = {
        {5, 4, 0}, // the language choice with Cancel
        {5, 3, 1}, // ... and without it
        {2, 2, 1}, // 0x124: No
        {1, 3, 0}, {0, 3, 0}, {4, 2, 1}, {3, 3, 2}, {2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defaultButton << " of " << c.count);
        EXPECT_EQ(focusedButtonIndex(c.defaultButton, c.count), c.focused);
    }
}

TEST(DialogFlagsTest, EnterAndEscapeButtons)
{
    struct Case
    {
        int buttonSet;
        int enter;
        int escape;
    };
    // Enter goes to OK or Yes, Escape to Cancel or, failing that, to No; -1 means the key has no
    // button. Abort, Retry, Ignore has neither.
    const Case cases[] = {{0, 0, -1}, {1, 0, 1}, {2, -1, -1}, {3, 0, 2}, {4, 0, 1}, {5, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonSet);
        // Dereferencing is valid only because the cases stay within sets 0 to 5.
        const auto kinds = *buttonSetKinds(c.buttonSet);
        EXPECT_EQ(enterButtonIndex(kinds), c.enter);
        EXPECT_EQ(escapeButtonIndex(kinds), c.escape);
    }
}

} // namespace
} // namespace trevik
