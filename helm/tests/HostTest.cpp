#include "host/Host.h"
#include "host/Termination.h"
#include "JournalServices.h"
#include "ShaderFixtures.h"

#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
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

namespace
{
using HelmTest::Journal;

template <class Interface, class Implementation>
Interface* Make()
{
    return new Implementation();
}

template <class Interface, class Implementation>
constexpr Core::Environment::Row fake = &Core::Environment::Service<Interface, &Make<Interface, Implementation>>;

// The services of the frame, in the system's order of creation.
const Core::Environment::Row fakeRows[] = {
    fake<Common::SFrameUtility, HelmTest::JournalFrameUtility>,
    fake<Common::Config::SConfigFile, HelmTest::JournalConfigFile>,
    fake<Common::STimeProvider, ::Test::FakeTimeProvider>,
    fake<Window::SInputCollector, HelmTest::JournalInputCollector>,
    fake<Vulkan::SPrism, HelmTest::JournalPrism>,
    fake<Ui::SUiFactory, HelmTest::JournalUiFactory>,
    fake<Ui::SCursor, HelmTest::JournalCursor>,
    fake<Ui::SWindowManager, HelmTest::JournalWindowManager>,
    fake<Core::SUserInput, HelmTest::JournalUserInput>,
    fake<Editor::SSculptor, HelmTest::JournalSculptor>,
};

// The renderer notes how its current camera projected before it goes.
std::vector<std::string> ReleasedInReverse(const std::string& cameraProjection = "orthographic")
{
    return {"release editor",     "release user input",      "release window manager",
            "release cursor",     "release ui factory",      "camera 0 " + cameraProjection,
            "release renderer",   "release input collector", "release configuration",
            "release frame utility"};
}

// The host's run over fakes of every service, in a temporary installation with a compiler and
// fixture shaders.
class HostRun : public testing::Test
{
protected:
    HostRun()
    {
        HelmTest::LinkShaderCompiler(installation);
        HelmTest::InstallFixtureShaders(installation);
        installation.Enter();
        Journal().clear();
    }

    static int Run()
    {
        return Core::RunGuarded([] { Core::RunSystem([] { return std::make_unique<Core::Environment>(fakeRows); }); });
    }

    static std::vector<std::string> Concatenated(std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> whole;
        for (const auto& part : parts)
        {
            whole.insert(whole.end(), part.begin(), part.end());
        }
        return whole;
    }

    ::Test::Registered<Common::Log::SMessageLog, HelmTest::JournalMessageLog> log;
    ::Test::TempInstallation installation;
};

TEST_F(HostRun, QuitSavesTheConfigurationThenDeactivatesTheEditorThenReleasesEveryServiceInReverse)
{
    HelmTest::JournalUserInput::pollsBeforeQuit = 2;

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(Journal(), Concatenated({{"activate editor", "frame function handed over"},
                                       HelmTest::OneFrame(),
                                       HelmTest::OneFrame(),
                                       {"user input", "save configuration", "deactivate editor"},
                                       ReleasedInReverse()}));
    EXPECT_TRUE(installation.Exists(Common::Paths::CompiledShadersFolder + "/" + Common::Paths::VertexShaderSpirv));
}

TEST_F(HostRun, ErrorInAFrameDeactivatesTheEditorAndReleasesEveryServiceBeforeItIsLogged)
{
    HelmTest::JournalWindowManager::failingUpdate = 2;

    EXPECT_EQ(Run(), -1);

    // Deactivated without its question about unsaved changes, which no frame could run. The
    // failing frame tells the editor at once, while whatever window it runs under is still shown;
    // the run's unwinding tells it again, for an error that escapes outside a frame.
    EXPECT_EQ(Journal(), Concatenated({{"activate editor", "frame function handed over"},
                                       HelmTest::OneFrame(),
                                       {"user input", "window manager", "end editor without answer",
                                        "end editor without answer", "deactivate editor"},
                                       ReleasedInReverse(),
                                       {"error: (KOV) window manager failed"}}));
}

// A request once caught stays for the whole process: the run takes a child process, so that the
// other runs of this one (a repeated or shuffled test run) start without it.
TEST_F(HostRun, TerminationRequestEndsTheLoopAndTheEditorWithoutItsQuestion)
{
    // The frame that finds the request tells the editor; the end of the run tells it again, for a
    // request that comes after the last frame.
    const auto expected = Concatenated({{"activate editor", "frame function handed over", "end editor without answer",
                                         "save configuration", "end editor without answer", "deactivate editor"},
                                        ReleasedInReverse()});

    EXPECT_TRUE(::Test::InChildProcess([&expected] {
        Core::CatchTerminationRequests();
        std::raise(SIGTERM);
        const int exitCode = Run();
        if (exitCode != 0 || Journal() != expected)
        {
            std::cerr << "Exit code " << exitCode << ", journal " << testing::PrintToString(Journal()) << "\n";
            return false;
        }
        return true;
    }));
    EXPECT_FALSE(Core::TerminationRequested());
}

TEST_F(HostRun, EditorThatFailsToActivateIsNotDeactivated)
{
    HelmTest::JournalSculptor::failingActivation = true;

    EXPECT_EQ(Run(), -1);

    EXPECT_EQ(Journal(),
              Concatenated({{"activate editor"}, ReleasedInReverse("perspective"), {"error: (KOV) editor failed"}}));
}
} // namespace
