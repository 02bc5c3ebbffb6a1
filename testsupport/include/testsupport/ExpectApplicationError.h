#pragma once
// Checks that an action fails with Common::ApplicationErrorException (or another exception type)
// carrying exactly the message.
#include <common/ApplicationErrorException.h>

#include <gtest/gtest.h>

#include <string>

namespace Test
{
template <class Exception, class Action>
void ExpectError(Action&& action, const std::string& message)
{
    try
    {
        action();
        ADD_FAILURE() << "no exception; expected \"" << message << "\"";
    }
    catch (const Exception& error)
    {
        EXPECT_EQ(error.what(), message);
    }
}

template <class Action>
void ExpectApplicationError(Action&& action, const std::string& message)
{
    ExpectError<Common::ApplicationErrorException>(std::forward<Action>(action), message);
}
} // namespace Test
