// The content tools as people run them: they exit 0 only when every file is in place, and
// otherwise name each file they could not write.
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace
{
using ::testing::HasSubstr;

struct Outcome
{
    int status = -1;
    // What the tool printed, both streams together.
    std::string output;
};

// Runs a tool of the build in the installation's root.
Outcome RunTool(::Test::TempInstallation& installation, const std::string& tool, std::vector<std::string> arguments)
{
    installation.Enter();
    const std::string program = (::Test::BuildFolder() / "tools" / tool).string();
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (auto& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "tool_output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    Outcome outcome;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.output = installation.ReadFile("tool_output.txt");
    return outcome;
}

struct ToolCase
{
    const char* name;
    const char* tool;
    std::vector<std::string> options;
    // The file the tool is told to write; none for the icon tool, which fills a folder.
    std::string file;

    friend void PrintTo(const ToolCase& run, std::ostream* stream) { *stream << run.tool << " " << run.file; }
};

class ContentTools : public ::testing::TestWithParam<ToolCase>
{
protected:
    ContentTools() { m_installation.CopyInstalledContent("fonts"); }

    // What the tool is given: the folder for the icons, a file in it for the others.
    std::string Target(const std::string& folder) const
    {
        const auto path = m_installation / folder;
        return (GetParam().file.empty() ? path : path / GetParam().file).string();
    }

    // A file the tool writes into that folder.
    std::string WrittenFile() const { return GetParam().file.empty() ? "missing.png" : GetParam().file; }

    Outcome Run(const std::string& target)
    {
        std::vector<std::string> arguments = GetParam().options;
        arguments.push_back(target);
        return RunTool(m_installation, GetParam().tool, arguments);
    }

    ::Test::TempInstallation m_installation;
};

TEST_P(ContentTools, SucceedWithTheirFileInPlace)
{
    std::filesystem::create_directories(m_installation / "out");
    const Outcome outcome = Run(Target("out"));
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Wrote"));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_installation / "out" / WrittenFile()));
}

TEST_P(ContentTools, FailNamingTheFileTheyCouldNotWrite)
{
    const Outcome outcome = Run(Target("no_such_folder"));
    EXPECT_EQ(outcome.status, 1);
    const auto unwritten = m_installation / "no_such_folder" / WrittenFile();
    EXPECT_THAT(outcome.output, HasSubstr("Failed to write PNG file: " + unwritten.string()));
    EXPECT_THAT(outcome.output, ::testing::Not(HasSubstr("Wrote")));
}

INSTANTIATE_TEST_SUITE_P(ContentTools, ContentTools,
                         ::testing::Values(ToolCase{"Palette", "make_default_palette", {}, "palette.png"},
                                           ToolCase{"PalettePreview", "make_default_palette", {"--preview"}, "preview.png"},
                                           ToolCase{"Icons", "make_icons", {}, ""},
                                           ToolCase{"ContactSheet", "make_icons", {"--contact-sheet"}, "sheet.png"}),
                         [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });
} // namespace
