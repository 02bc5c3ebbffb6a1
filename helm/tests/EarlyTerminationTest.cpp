// SIGTERM sent the moment the program exists, long before its window layer has started.
#include "StagedInstallation.h"

#include <common/ContentPaths.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

namespace
{
namespace Paths = Common::Paths;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The program starts with the signal held back, so it is already waiting when the program's first
// line runs; the run still starts up in full and ends at its first frame, with log and settings.
TEST(EarlyTermination, ASigtermSentAtOnceEndsTheRunCleanlyAtItsFirstFrame)
{
    HelmTest::StagedInstallation installation;
    const pid_t program = installation.Start(true);
    ASSERT_GT(program, 0);
    ASSERT_EQ(kill(program, SIGTERM), 0);

    EXPECT_EQ(HelmTest::StagedInstallation::Wait(program), 0);

    EXPECT_THAT(installation.LogTexts('M'), Contains(StartsWith("KOV Log: ")));
    EXPECT_THAT(installation.LogTexts('E'), IsEmpty());
    EXPECT_THAT(installation.Tree().ReadFile(Paths::ConfigFolder + "/" + Paths::ConfigFileName),
                HasSubstr("Window/Input/PollRate = 60\n"));
}
} // namespace
