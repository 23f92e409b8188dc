/*
 * Replaces the user prompts with gmock methods, so a test can set the int each prompt returns and
 * check its arguments without a dialog.
 */
#pragma once

#include "ui/UserPrompts.h"

#include <gmock/gmock.h>

namespace trevik::test {

class MockUserPrompts : public UserPrompts
{
public:
    MOCK_METHOD(int, MostraMensagem, (const QString&, const QString&, bool, const QString&, int), (override));
    MOCK_METHOD(int, MostraOpcoes, (const QString&, const QString&, const QString&, const QString&, int),
                (override));
    MOCK_METHOD(int, MostraAguarde, (const QString&, const QString&), (override));
    MOCK_METHOD(int, FechaAguarde, (), (override));
};

} // namespace trevik::test
