#pragma once
// A copy of the built program in a temporary installation tree (bin/, or the folder named, with
// helm, every library and the shader compiler; content/ with the shipped shader sources and the
// UI font), started as its own process from a folder "start" beside the tree, where its log lands.
#include <testsupport/TempInstallation.h>

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace HelmTest
{
// Whether the signal is in the set that a line of a process's status (/proc/<id>/status) names:
// "SigIgn" the signals it ignores, "SigCgt" those it catches. False when no line names the set.
bool InSignalSet(std::istream& status, const std::string& set, int signal);

class StagedInstallation
{
public:
    // binFolder: the name of the folder that receives the program.
    explicit StagedInstallation(const std::string& binFolder = "bin");

    Test::TempInstallation& Tree() { return m_tree; }
    std::filesystem::path StartFolder() const { return m_tree / "start"; }

    // terminationHeld: started with SIGTERM blocked, as a starter's signal mask may leave it, so
    // that a SIGTERM sent at once waits for the program to take it rather than ending it before
    // its first line.
    pid_t Start(bool terminationHeld = false) const;
    // The exit code as the program returned it (-1 for 255); fails the test on a signal or
    // after a minute, when the program is killed.
    static int Wait(pid_t program);
    int Run() const { return Wait(Start()); }
    // Runs the program until it catches SIGTERM (from its first line on), then runs the action with
    // its process id, asks it to end with SIGTERM and waits. A program that ends before gets no
    // signal and the action does not run.
    int RunAndTerminate(const std::function<void(pid_t)>& whileRunning = {}) const;
    // Runs the program and tries the act with its process id every few milliseconds while it runs,
    // until the act succeeds, then waits for the end. Fails the test when the act has not
    // succeeded within a minute.
    int RunUntilDone(const std::function<bool(pid_t)>& act) const;

    // The texts of the log's lines of one level ('E' error, 'W' warning, 'M' message), without
    // prefix and time; none when there is no log.
    std::vector<std::string> LogTexts(char level) const;

private:
    static bool CatchesTermination(pid_t program);
    // Not reaped: the process keeps its id even when it has just ended.
    static bool Running(pid_t program);

    Test::TempInstallation m_tree;
    std::filesystem::path m_program;
};
} // namespace HelmTest
