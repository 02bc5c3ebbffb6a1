// The program as users see it: its window on the test run's X server.
#include "StagedInstallation.h"

#include <common/ContentPaths.h>
#include <testsupport/ScreenCapture.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>


namespace
{
namespace Paths = Common::Paths;

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(HelmWindow, TheProgramDrawsItsWindowAndEndsCleanlyOnTermination)
{
    HelmTest::StagedInstallation installation;
    ::Test::ScreenPicture picture;
    const std::array<std::uint8_t, 3> clear{170, 124, 124};

    const int exitCode = installation.RunAndTerminate([&](pid_t program) {
        // The first frames follow the window after a moment; a picture still black is not drawn yet.
        // A busy machine compiles the shaders and brings the renderer up slowly, so the wait is
        // generous; a program that draws ends it at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            picture = ::Test::CaptureWindowOf(program);
        } while ((picture.Empty() || picture.At(1, 1) != clear) && std::chrono::steady_clock::now() < deadline);
    });

    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(picture.Empty());
    picture.Save("helm", "window");
    EXPECT_EQ(picture.At(1, 1), clear);
    EXPECT_EQ(picture.At(picture.width - 2, picture.height - 2), clear);
    const std::string log = ReadWhole(installation.StartFolder() / "kov_log.txt");
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Failed to compile shader")));
    EXPECT_TRUE(installation.Tree().Exists(Paths::ConfigFolder + "/" + Paths::ConfigFileName));
}
} // namespace
