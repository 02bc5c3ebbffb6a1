// The program as users see it: its window on the test run's X server.
#include "StagedInstallation.h"

#include <common/ContentPaths.h>
#include <testsupport/ScreenCapture.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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

// The editor's menu bar: across the top centre, icons and the bar's panel stand out from the
// smooth background gradient, which hardly changes over a few rows.
bool ShowsTheMenuBar(const ::Test::ScreenPicture& picture)
{
    if (picture.Empty() || picture.width < 400 || picture.height < 100)
    {
        return false;
    }
    int differing = 0;
    int counted = 0;
    for (int y = 4; y < 28; y += 2)
    {
        for (int x = picture.width / 2 - 150; x < picture.width / 2 + 150; x += 3)
        {
            const auto& onBar = picture.At(x, y);
            const auto& below = picture.At(x, y + 60);
            int difference = 0;
            for (std::size_t channel = 0; channel < 3; ++channel)
            {
                difference = std::max(difference, std::abs(int{onBar[channel]} - int{below[channel]}));
            }
            differing += difference > 24 ? 1 : 0;
            ++counted;
        }
    }
    return differing * 2 > counted;
}

TEST(HelmWindow, TheProgramShowsTheEditorsMenuAndEndsCleanlyOnTermination)
{
    HelmTest::StagedInstallation installation;
    ::Test::ScreenPicture picture;

    const int exitCode = installation.RunAndTerminate([&](pid_t program) {
        // The first frames follow the window after a moment; a picture still black is not drawn yet.
        // A busy machine compiles the shaders and brings the renderer up slowly, so the wait is
        // generous; a program that draws ends it at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            picture = ::Test::CaptureWindowOf(program);
        } while (!ShowsTheMenuBar(picture) && std::chrono::steady_clock::now() < deadline);
    });

    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(picture.Empty());
    picture.Save("helm", "window");
    EXPECT_TRUE(ShowsTheMenuBar(picture));
    // Below the bar, the edit background: its left and right edges differ in colour.
    EXPECT_NE(picture.At(1, picture.height - 2), picture.At(picture.width - 2, picture.height - 2));
    const std::string log = ReadWhole(installation.StartFolder() / "kov_log.txt");
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Failed to compile shader")));
    EXPECT_TRUE(installation.Tree().Exists(Paths::ConfigFolder + "/" + Paths::ConfigFileName));
}
} // namespace
