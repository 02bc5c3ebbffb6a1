#pragma once
// Checks that an action fails with Common::ApplicationErrorException carrying exactly the message.
#include <common/ApplicationErrorException.h>

#include <gtest/gtest.h>

#include <string>

namespace Test
{
template <class Action>
void ExpectApplicationError(Action&& action, const std::string& message)
{
    try
    {
        action();
        ADD_FAILURE() << "no exception; expected \"" << message << "\"";
    }
    catch (const Common::ApplicationErrorException& error)
    {
        EXPECT_EQ(error.what(), message);
    }
}
} // namespace Test
