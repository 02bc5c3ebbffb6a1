#pragma once
// A copy of the built program in a temporary installation tree (bin/ with helm, every library and
// the shader compiler; content/ with fixture shaders), started as its own process from a folder
// "start" beside the tree, where its log lands.
#include <testsupport/TempInstallation.h>

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace HelmTest
{
class StagedInstallation
{
public:
    // binFolder: the name of the folder that receives the program.
    explicit StagedInstallation(const std::string& binFolder = "bin");

    Test::TempInstallation& Tree() { return m_tree; }
    std::filesystem::path StartFolder() const { return m_tree / "start"; }

    pid_t Start() const;
    // The exit code as the program returned it (-1 for 255); fails the test on a signal or
    // after a minute, when the program is killed.
    static int Wait(pid_t program);
    int Run() const { return Wait(Start()); }

    // Empty when there is no log.
    std::string Log() const;

private:
    Test::TempInstallation m_tree;
    std::filesystem::path m_program;
};
} // namespace HelmTest
