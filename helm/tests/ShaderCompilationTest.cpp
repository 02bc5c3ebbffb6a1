/*
 * Tests that Core::CompileShaders and Core::ShaderCompilerProcesses turn HLSL sources into SPIR-V
 * inside a temporary installation that the fixture enters as the current directory. The fixture
 * records that directory as root and builds every expected compiler, source and output path from
 * root and the shaders table. The table's order is also the order in which the log lines must
 * appear. Each test first prepares the tree with the HelmTest helpers: it links the build's
 * compiler and installs either the small fixture sources or the shipped ones. It then runs
 * compilation and checks the logged messages and errors, the output files, the thrown exceptions,
 * or leftover child processes. ValidatorExitCode spawns the SPIR-V validator on one output so its
 * verdict can be checked.
 */
#include "host/ShaderCompilation.h"
#include "ShaderFixtures.h"

#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

// Passed to posix_spawn so the validator runs with the test's own environment.
extern char** environ;

namespace
{
namespace fs = std::filesystem;
namespace Paths = Common::Paths;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// The members are references to the Common::Paths names, so the table always reads the current
// contents of those strings.
struct Shader
{
    // The value that follows -fshader-stage= in the expected command line.
    const char* stage;
    const std::string& source;
    const std::string& output;
};

// The order in which shaders are removed, started and awaited.
const Shader shaders[] = {
    {"fragment", Paths::PlainFragmentShaderSource, Paths::PlainFragmentShaderSpirv},
    {"fragment", Paths::TexturedFragmentShaderSource, Paths::TexturedFragmentShaderSpirv},
    {"vertex", Paths::VertexShaderSource, Paths::VertexShaderSpirv},
    {"vertex", Paths::PalettedVertexShaderSource, Paths::PalettedVertexShaderSpirv},
    {"fragment", Paths::PalettedFragmentShaderSource, Paths::PalettedFragmentShaderSpirv},
};

class ShaderCompilation : public testing::Test
{
protected:
    // Enter runs before fs::current_path so that root records the directory that holds after
    // entering; every expected path below is built from root.
    ShaderCompilation()
    {
        installation.Enter();
        root = fs::current_path();
    }

    fs::path Compiler() const { return root / Paths::BinFolder / Paths::ShaderCompilerFileName; }
    fs::path Source(const Shader& shader) const { return root / Paths::ShadersFolder / shader.source; }
    fs::path Output(const Shader& shader) const { return root / Paths::CompiledShadersFolder / shader.output; }

    // One line per table entry, in table order, for example "<root>/<bin>/<compiler>
    // --target-env=vulkan -fshader-stage=vertex -x hlsl "<source>" -o "<output>"" for the third
    // entry. Only the source and output paths are quoted.
    std::vector<std::string> ExpectedCommandLines() const
    {
        std::vector<std::string> lines;
        for (const Shader& shader : shaders)
        {
            lines.push_back(Compiler().string() + " --target-env=vulkan -fshader-stage=" + shader.stage +
                            " -x hlsl \"" + Source(shader).string() + "\" -o \"" + Output(shader).string() + "\"");
        }
        return lines;
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::TempInstallation installation;
    fs::path root;
};

// The messages must equal the five command lines exactly and in this order. Every output must
// exist and be non-empty.
TEST_F(ShaderCompilation, FiveCompilersRunAndTheirCommandLinesAreLoggedInTableOrder)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallFixtureShaders(installation);

    Core::CompileShaders();

    EXPECT_THAT(log->Messages(), ElementsAreArray(ExpectedCommandLines()));
    EXPECT_THAT(log->Errors(), IsEmpty());
    for (const Shader& shader : shaders)
    {
        // Streaming the output name labels which table entry failed.
        EXPECT_GT(fs::file_size(Output(shader)), 0u) << shader.output;
    }
}

// The validator's exit code for one SPIR-V file, under the rules of the Vulkan version the renderer asks for.
int ValidatorExitCode(const fs::path& spirv)
{
    // The validator's path comes from the HEWMARK_SPIRV_VAL macro.
    std::string program = HEWMARK_SPIRV_VAL;
    std::string environment = "--target-env";
    std::string version = "vulkan1.0";
    std::string file = spirv.string();
    // posix_spawn takes non-const char*, so the arguments are kept in local strings whose data()
    // buffers are writable; nullptr ends the list.
    char* argv[] = {program.data(), environment.data(), version.data(), file.data(), nullptr};
    pid_t id = 0;
    // posix_spawn does not search PATH, so argv[0] must be a usable path. Returning -1 when the
    // start fails keeps that case apart from any real exit code from 0 to 255.
    if (posix_spawn(&id, argv[0], nullptr, nullptr, argv, environ) != 0)
    {
        return -1;
    }
    int status = 0;
    waitpid(id, &status, 0);
    // A validator ended by a signal also yields -1, so only a normal exit with code 0 passes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ShaderCompilation, ShippedSourcesCompileIntoSpirvTheValidatorAccepts)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallShippedShaders(installation);

    Core::CompileShaders();

    EXPECT_THAT(log->Messages(), ElementsAreArray(ExpectedCommandLines()));
    EXPECT_THAT(log->Errors(), IsEmpty());
    for (const Shader& shader : shaders)
    {
        EXPECT_EQ(ValidatorExitCode(Output(shader)), 0) << shader.output;
    }
}

// The first run's message count marks where the second run's messages begin. The second run must
// log all five removals in table order before any command line.
TEST_F(ShaderCompilation, NextRunRemovesTheOldShadersFirst)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallFixtureShaders(installation);
    Core::CompileShaders();
    const std::size_t firstRun = log->Messages().size();

    Core::CompileShaders();

    const auto messages = log->Messages();
    std::vector<std::string> expected;
    for (const Shader& shader : shaders)
    {
        expected.push_back("Removing old shader " + Output(shader).string());
    }
    const auto commandLines = ExpectedCommandLines();
    expected.insert(expected.end(), commandLines.begin(), commandLines.end());
    // Only the slice after the first run's messages is compared.
    EXPECT_THAT(std::vector<std::string>(messages.begin() + firstRun, messages.end()), ElementsAreArray(expected));
}

// shaders[2] is the vertex entry, whose source is the broken one. shaders[3] shows that the other
// shaders still compile.
TEST_F(ShaderCompilation, BrokenSourceLeavesItsOutputAbsentAndIsNamedInAnError)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallFixtureShaders(installation, Paths::VertexShaderSource);
    // A stale output is planted first, so its absence afterwards shows it was removed and not
    // replaced.
    installation.WriteFile(Paths::CompiledShadersFolder + "/" + Paths::VertexShaderSpirv, "stale");

    Core::CompileShaders();

    EXPECT_FALSE(fs::exists(Output(shaders[2])));
    EXPECT_TRUE(fs::exists(Output(shaders[3])));
    EXPECT_THAT(log->Errors(), ElementsAre(HasSubstr(Source(shaders[2]).string())));
}

// No compiler is linked here. The old output must survive and nothing may be logged, so the
// missing compiler is detected before any removal or logging.
TEST_F(ShaderCompilation, MissingCompilerIsAnErrorNamingItsPathAndRemovesNothing)
{
    HelmTest::InstallFixtureShaders(installation);
    installation.WriteFile(Paths::CompiledShadersFolder + "/" + Paths::VertexShaderSpirv, "old");

    // The lambda captures nothing; Compiler() is evaluated outside it, in the fixture, to build
    // the expected message.
    EXPECT_THAT([] { Core::CompileShaders(); },
                ThrowsMessage<Common::ApplicationErrorException>(
                    StrEq("Failed to find glslc compiler in " + Compiler().string() + ".")));
    EXPECT_TRUE(fs::exists(Output(shaders[2])));
    EXPECT_THAT(log->Lines(), IsEmpty());
}

// A regular text file stands where the compiler link would be, so the file exists but cannot be
// started, and the generic message is expected.
TEST_F(ShaderCompilation, CompilerThatCannotBeStartedIsAnError)
{
    HelmTest::InstallFixtureShaders(installation);
    installation.WriteFile(Paths::BinFolder + "/" + Paths::ShaderCompilerFileName, "not a program");

    EXPECT_THAT([] { Core::CompileShaders(); },
                ThrowsMessage<Common::ApplicationErrorException>(StrEq("Failed to compile a shader.")));
}

// The first start succeeds and the second, on an empty file, throws. The inner block ends the
// processes object's lifetime before the checks, so those checks see the state after its
// destruction.
TEST_F(ShaderCompilation, FailedStartStillAwaitsTheCompilersAlreadyStarted)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallFixtureShaders(installation);
    installation.WriteFile("not-a-program", "");

    {
        Core::ShaderCompilerProcesses processes;
        processes.Start(Compiler(), Source(shaders[0]), Output(shaders[0]), shaders[0].stage);
        EXPECT_THROW(processes.Start(root / "not-a-program", Source(shaders[1]), Output(shaders[1]), "fragment"),
                     Common::ApplicationErrorException);
    }

    // No child is left, neither running nor unreaped.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    // waitpid(-1, ..., WNOHANG) fails with ECHILD only when the process has no children at all. A
    // running child would give 0, and an ended but unreaped child its id.
    EXPECT_EQ(errno, ECHILD);
    EXPECT_TRUE(fs::exists(Output(shaders[0])));
}

// A non-empty directory stands at the vertex output's path, so removing it as an old shader fails.
// A std::filesystem_error must then reach the caller.
TEST_F(ShaderCompilation, OldShaderThatCannotBeRemovedIsAFilesystemError)
{
    HelmTest::LinkShaderCompiler(installation);
    HelmTest::InstallFixtureShaders(installation);
    installation.WriteFile(Paths::CompiledShadersFolder + "/" + Paths::VertexShaderSpirv + "/keep", "");

    EXPECT_THROW(Core::CompileShaders(), fs::filesystem_error);
}
} // namespace
