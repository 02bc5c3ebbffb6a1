#include "Host.h"

#include <common/ApplicationErrorException.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace
{
using Level = ::Test::FakeMessageLog::Level;
using testing::ElementsAre;
using testing::IsEmpty;

struct EscapedError
{
    const char* label;
    std::function<void()> raise;
    std::string logged;
    int exitCode;
};

void PrintTo(const EscapedError& error, std::ostream* stream)
{
    *stream << error.label;
}

// Stands for the services that the guarded run has built: it leaves a line when it is unwound.
class BuiltService
{
public:
    ~BuiltService() { Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Message("service released"); }
};

class GuardedRun : public testing::TestWithParam<EscapedError>
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
};

TEST_P(GuardedRun, EscapedErrorIsLoggedWithItsTagAfterEverythingBuiltIsGone)
{
    const int exitCode = Core::RunGuarded([] {
        BuiltService service;
        GetParam().raise();
    });

    EXPECT_EQ(exitCode, GetParam().exitCode);
    EXPECT_THAT(log->Lines(), ElementsAre(::Test::FakeMessageLog::Line{Level::Message, "service released"},
                                          ::Test::FakeMessageLog::Line{Level::Error, GetParam().logged}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GuardedRun,
    testing::Values(
        EscapedError{"ApplicationError", [] { throw Common::ApplicationErrorException("Failed to compile a shader."); },
                     "(KOV) Failed to compile a shader.", -1},
        EscapedError{"MissingInstance", [] { throw Vyko::MissingInstance("ERROR: x:__LINE__ No instance!"); },
                     "(VYKO) ERROR: x:__LINE__ No instance!", -3},
        EscapedError{"StandardError", [] { throw std::runtime_error("disk gone"); }, "(Other) disk gone", -2},
        EscapedError{"NonStandardError", [] { throw 7; }, "(Other) unknown error", -2}),
    [](const testing::TestParamInfo<EscapedError>& info) { return info.param.label; });

TEST(GuardedRunEnd, NormalEndIsExitCodeZeroWithoutAnyLine)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;

    EXPECT_EQ(Core::RunGuarded([] {}), 0);
    EXPECT_THAT(log->Lines(), IsEmpty());
}
} // namespace
