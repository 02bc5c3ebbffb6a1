// Runs on SDL's dummy video driver, which starts but cannot make a Vulkan window.
#include <portal/WindowFactory.h>

#include <common/ApplicationErrorException.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
using testing::HasSubstr;
using testing::StartsWith;

// Returns the text of the ApplicationErrorException the action throws, or "no exception" so that a
// missing throw shows as a string mismatch; other exception types pass through.
std::string MessageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const Common::ApplicationErrorException& error)
    {
        return error.what();
    }
    return "no exception";
}

TEST(WindowFactory, RefusesASecondInstance)
{
    // The first factory stays registered for the whole test, so the second manufacture must throw;
    // the delete only runs if it does not.
    auto first = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    EXPECT_EQ(MessageOf([] { delete Window::ManufactureWindowFactory(); }), "Multiple instances of SWindowFactory");
}

TEST(WindowFactory, ReportsAVideoDriverThatCannotStart)
{
    // Overwrites the variable for the rest of the process; it is not restored here.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    const auto message = MessageOf([] { delete Window::ManufactureWindowFactory(); });
    EXPECT_THAT(message, StartsWith("Failed to initialize SDL: "));
    EXPECT_THAT(message, HasSubstr("no-such-driver"));
    EXPECT_EQ(message.back(), '.');
    // A factory whose SDL start failed still counts as the one instance.
    EXPECT_EQ(MessageOf([] { delete Window::ManufactureWindowFactory(); }), "Multiple instances of SWindowFactory");
}

TEST(WindowFactory, ReportsAWindowSdlCannotMake)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> config;
    auto factory = ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());

    const auto message = MessageOf([&] { factory->CreateWindow(); });

    // The log line is written before creation fails; the error repeats the title, then gives SDL's
    // own error after an arrow and a tab.
    EXPECT_EQ(message, std::string("Failed to create window: Hewmark. Version: 905\n->\t") + SDL_GetError());
    // Fails if SDL's error text was empty.
    EXPECT_THAT(message, testing::Not(testing::EndsWith("\t")));
    EXPECT_EQ(log->Messages(), std::vector<std::string>{"Creating window: Hewmark. Version: 905"});
}
} // namespace
