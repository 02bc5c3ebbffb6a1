// The program as users start it: a copy of the build in a temporary installation tree.
#include "ShaderFixtures.h"
#include "StagedInstallation.h"

#include <common/ContentPaths.h>
#include <testsupport/WindowFaults.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
namespace Paths = Common::Paths;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

TEST(HelmProgram, ProgramOutsideABinFolderStopsBeforeAnyService)
{
    HelmTest::StagedInstallation installation("binaries");

    EXPECT_NE(installation.Run(), 0);

    EXPECT_THAT(installation.LogTexts('E'), ElementsAre("Could not focus to 'bin' folder!"));
    EXPECT_FALSE(fs::exists(installation.Tree() / Paths::ConfigFolder / Paths::ConfigFileName));
}

// The Vulkan loader's own messages, which name the validation layer that the test run adds.
std::vector<std::string> WithoutLoaderMessages(std::vector<std::string> lines)
{
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("Vulkan "); });
    return lines;
}

struct MissingFolder
{
    const std::string& folder;
    const char* warned;
    int exitCode;
};

void PrintTo(const MissingFolder& missing, std::ostream* stream)
{
    *stream << missing.folder;
}

class HelmProgramWithoutFolder : public testing::TestWithParam<MissingFolder>
{
};

TEST_P(HelmProgramWithoutFolder, MissingFolderIsRecreatedAfterOneWarning)
{
    HelmTest::StagedInstallation installation;
    fs::remove_all(installation.Tree() / GetParam().folder);

    EXPECT_EQ(installation.RunAndTerminate(), GetParam().exitCode);

    EXPECT_THAT(WithoutLoaderMessages(installation.LogTexts('W')),
                ElementsAre(std::string("'") + GetParam().warned +
                            "' folder does not exist. Folder will be recreated, but content might be missing. "
                            "Validate installation."));
    EXPECT_TRUE(fs::is_directory(installation.Tree() / GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(Folders, HelmProgramWithoutFolder,
                         // A recreated fonts folder is empty: the run then ends on the missing UI font.
                         testing::Values(MissingFolder{Paths::FontsFolder, "content/fonts", -1},
                                         MissingFolder{Paths::ModelsFolder, "content/models/autosave", 0}),
                         [](const testing::TestParamInfo<MissingFolder>& info) {
                             return info.index == 0 ? "Fonts" : "Models";
                         });

struct BadSetting
{
    const char* key;
    const char* value;
};

void PrintTo(const BadSetting& setting, std::ostream* stream)
{
    *stream << setting.key << " = " << setting.value;
}

class HelmProgramWithBadSetting : public testing::TestWithParam<BadSetting>
{
};

// The editor read these only when a dialog opened or a document or tool was made: the program
// started, and ended in the middle of the user's work.
TEST_P(HelmProgramWithBadSetting, ValueReadOnlyAfterTheStartStopsTheStartWithItsMessage)
{
    HelmTest::StagedInstallation installation;
    installation.Tree().WriteFile(Paths::ConfigFolder + "/" + Paths::ConfigFileName,
                                  std::string(GetParam().key) + " = " + GetParam().value + "\n");

    EXPECT_EQ(installation.RunAndTerminate(), -1);

    EXPECT_THAT(installation.LogTexts('E'),
                ElementsAre("(KOV) Failed to read configuration key: " + std::string(GetParam().key) + "."));
}

INSTANTIATE_TEST_SUITE_P(Keys, HelmProgramWithBadSetting,
                         testing::Values(BadSetting{"Editor/ModelSizeLimits", "{abc}"},
                                         BadSetting{"Editor/NewModelDefaultSize", "{8,8}"},
                                         BadSetting{"Editor/EraseHighlightColor", "{red}"}),
                         [](const testing::TestParamInfo<BadSetting>& info) {
                             return std::string(info.param.key).substr(std::string("Editor/").size());
                         });

TEST(HelmProgram, MissingCompilerEndsTheRunWithTheCompilerPath)
{
    HelmTest::StagedInstallation installation;
    fs::remove(installation.Tree() / Paths::BinFolder / Paths::ShaderCompilerFileName);

    EXPECT_EQ(installation.Run(), -1);

    const fs::path compiler =
        fs::canonical(installation.Tree().Root()) / Paths::BinFolder / Paths::ShaderCompilerFileName;
    EXPECT_THAT(installation.LogTexts('E'),
                ElementsAre("(KOV) Failed to find glslc compiler in " + compiler.string() + "."));
}

TEST(HelmProgram, TerminationSignalEndsTheRunCleanlyWithLogAndConfiguration)
{
    HelmTest::StagedInstallation installation;

    EXPECT_EQ(installation.RunAndTerminate(), 0);

    EXPECT_THAT(installation.LogTexts('M'), Contains(StartsWith("KOV Log: ")));
    EXPECT_THAT(installation.LogTexts('E'), IsEmpty());
    EXPECT_THAT(installation.Tree().ReadFile(Paths::ConfigFolder + "/" + Paths::ConfigFileName),
                HasSubstr("Window/Input/PollRate = 60\n"));
}

// SIGPIPE at its default ended the program whenever a write met a lost connection to the X server
// before a read did: no log, nothing kept. The compilers it starts must not inherit the ignored
// signal, which changes how a program ends on a closed pipe.
TEST(HelmProgram, IgnoresSigpipeWhileItsShaderCompilersHaveItAtItsDefault)
{
    HelmTest::StagedInstallation installation;
    const fs::path compiler = installation.Tree() / Paths::BinFolder / Paths::ShaderCompilerFileName;
    const fs::path compilerSignals = installation.Tree() / "compiler_signals.txt";
    const fs::path realCompiler = fs::canonical(compiler);
    fs::remove(compiler);
    installation.Tree().WriteFile(Paths::BinFolder + "/" + Paths::ShaderCompilerFileName,
                                  "#!/bin/sh\ngrep '^SigIgn:' /proc/$$/status >> '" + compilerSignals.string() +
                                      "'\nexec '" + realCompiler.string() + "' \"$@\"\n");
    fs::permissions(compiler, fs::perms::owner_all);
    bool programIgnores = false;
    const int exitCode = installation.RunAndTerminate([&programIgnores](pid_t program) {
        std::ifstream status("/proc/" + std::to_string(program) + "/status");
        programIgnores = HelmTest::InSignalSet(status, "SigIgn", SIGPIPE);
    });

    EXPECT_EQ(exitCode, 0);

    EXPECT_TRUE(programIgnores);
    std::ifstream recorded(compilerSignals);
    int compilers = 0;
    for (std::string line; std::getline(recorded, line); ++compilers)
    {
        std::istringstream status(line);
        EXPECT_FALSE(HelmTest::InSignalSet(status, "SigIgn", SIGPIPE)) << line;
    }
    EXPECT_EQ(compilers, 5);
    EXPECT_THAT(installation.LogTexts('E'), IsEmpty());
}

struct WindowFault
{
    const char* label;
    bool (*bring)(pid_t);
    const char* logged;
};

void PrintTo(const WindowFault& fault, std::ostream* stream)
{
    *stream << fault.label;
}

class HelmProgramLosingItsWindow : public testing::TestWithParam<WindowFault>
{
};

// Xlib's default handlers ended the program at once with exit code 1: no log, no configuration,
// nothing of the user's work kept.
TEST_P(HelmProgramLosingItsWindow, EndsAsAnErrorWithItsLogAndConfigurationWritten)
{
    HelmTest::StagedInstallation installation;
    // The run takes the window system's failures before it compiles its shaders; earlier the
    // program has no work to keep, and fails to start.
    const auto started = [&installation] {
        return installation.Tree().Exists(Paths::CompiledShadersFolder + "/" + Paths::VertexShaderSpirv);
    };

    EXPECT_EQ(installation.RunUntilDone([&](pid_t program) { return started() && GetParam().bring(program); }), -1);

    EXPECT_THAT(installation.LogTexts('E'), Contains(StartsWith(GetParam().logged)));
    EXPECT_THAT(installation.Tree().ReadFile(Paths::ConfigFolder + "/" + Paths::ConfigFileName),
                HasSubstr("Window/Input/PollRate = 60\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HelmProgramLosingItsWindow,
    testing::Values(WindowFault{"Destroyed", &Test::DestroyWindowOf, "Window system error: BadWindow"},
                    WindowFault{"ConnectionKilled", &Test::KillConnectionOf,
                                "(KOV) Lost the connection to the window system"}),
    [](const testing::TestParamInfo<WindowFault>& info) { return info.param.label; });

const std::string* const compiledShaders[] = {&Paths::PlainFragmentShaderSpirv, &Paths::TexturedFragmentShaderSpirv,
                                              &Paths::VertexShaderSpirv, &Paths::PalettedVertexShaderSpirv,
                                              &Paths::PalettedFragmentShaderSpirv};

// The log's lines that hold the marker, each cut down to its last path element.
std::vector<std::string> OutputsOf(const std::vector<std::string>& lines, const std::string& marker)
{
    std::vector<std::string> outputs;
    for (const auto& line : lines)
    {
        if (line.find(marker) != std::string::npos)
        {
            std::string path = line.substr(line.rfind('/') + 1);
            std::erase(path, '"');
            outputs.push_back(path);
        }
    }
    return outputs;
}

TEST(HelmProgram, EveryStartRemovesTheOldCompiledShadersThatAreThereAndCompilesTheFive)
{
    HelmTest::StagedInstallation installation;
    // Left by an earlier start: every other shader of the table.
    const std::string stale = "stale";
    std::vector<std::string> inTableOrder;
    std::vector<std::string> leftBefore;
    for (std::size_t row = 0; row < std::size(compiledShaders); ++row)
    {
        inTableOrder.push_back(*compiledShaders[row]);
        if (row % 2 == 0)
        {
            leftBefore.push_back(*compiledShaders[row]);
            installation.Tree().WriteFile(Paths::CompiledShadersFolder + "/" + *compiledShaders[row], stale);
        }
    }
    const auto compiler = fs::canonical(installation.Tree().Root()) / Paths::BinFolder / Paths::ShaderCompilerFileName;
    const auto commandLine = compiler.string() + " --target-env=vulkan ";

    EXPECT_EQ(installation.RunAndTerminate(), 0);

    const auto messages = installation.LogTexts('M');
    EXPECT_EQ(OutputsOf(messages, "Removing old shader "), leftBefore);
    EXPECT_EQ(OutputsOf(messages, commandLine), inTableOrder);
    for (const std::string* output : compiledShaders)
    {
        const std::string compiled = Paths::CompiledShadersFolder + "/" + *output;
        EXPECT_TRUE(installation.Tree().Exists(compiled)) << *output;
        EXPECT_NE(installation.Tree().ReadFile(compiled), stale) << *output;
    }
    EXPECT_THAT(installation.LogTexts('E'), IsEmpty());
}

// The folder's name is judged in any letter case, but the file system tells the cases apart: the
// compiler lies in the folder the program runs from, not in a "bin" that is not there.
TEST(HelmProgram, ProgramFolderNamedBinInAnotherCaseStartsWithTheCompilerBesideIt)
{
    HelmTest::StagedInstallation installation("Bin");
    const auto compiler = fs::canonical(installation.Tree().Root()) / "Bin" / Paths::ShaderCompilerFileName;

    EXPECT_EQ(installation.RunAndTerminate(), 0);

    std::vector<std::string> inTableOrder;
    for (const std::string* output : compiledShaders)
    {
        inTableOrder.push_back(*output);
        EXPECT_TRUE(installation.Tree().Exists(Paths::CompiledShadersFolder + "/" + *output)) << *output;
    }
    EXPECT_EQ(OutputsOf(installation.LogTexts('M'), compiler.string() + " --target-env=vulkan "), inTableOrder);
    EXPECT_THAT(installation.LogTexts('E'), IsEmpty());
}

TEST(HelmProgram, BrokenShaderIsNamedInAnErrorAndTheRunGoesOn)
{
    HelmTest::StagedInstallation installation;
    HelmTest::InstallFixtureShaders(installation.Tree(), Paths::PalettedVertexShaderSource);

    EXPECT_EQ(installation.RunAndTerminate(), 0);

    EXPECT_THAT(installation.LogTexts('E'), ElementsAre(HasSubstr("/" + Paths::PalettedVertexShaderSource)));
    EXPECT_FALSE(fs::exists(installation.Tree() / Paths::CompiledShadersFolder / Paths::PalettedVertexShaderSpirv));
    EXPECT_TRUE(fs::exists(installation.Tree() / Paths::CompiledShadersFolder / Paths::VertexShaderSpirv));
}

TEST(HelmProgram, ShaderThatCannotBeRemovedEndsTheRunAsAnOtherError)
{
    HelmTest::StagedInstallation installation;
    installation.Tree().WriteFile(Paths::CompiledShadersFolder + "/" + Paths::VertexShaderSpirv + "/keep", "");

    EXPECT_EQ(installation.Run(), -2);

    EXPECT_THAT(installation.LogTexts('E'), ElementsAre(StartsWith("(Other) ")));
}
} // namespace
