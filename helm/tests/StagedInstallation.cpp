/*
 * Builds a runnable copy of the program in a temporary tree and drives it as a child process. The
 * constructor copies the executable and its top-level .so libraries, links the compiler, installs
 * the shipped shaders and content, and creates the start folder. Start forks and execs the program
 * from that folder. Wait polls for the exit with a one-minute limit and reaps the child.
 * RunAndTerminate and RunUntilDone pair Start and Wait with a polling loop, in which Running and
 * CatchesTermination inspect the child without reaping it, so that Wait can still collect its
 * status. LogTexts parses the log the program writes in the start folder.
 */
#include "StagedInstallation.h"

#include "ShaderFixtures.h"

#include <common/ContentPaths.h>

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string_view>
#include <thread>

namespace HelmTest
{
namespace fs = std::filesystem;

StagedInstallation::StagedInstallation(const std::string& binFolder)
{
    const fs::path builtBin = Test::BuildFolder() / Common::Paths::BinFolder;
    const fs::path bin = m_tree / binFolder;
    fs::create_directories(bin);
    // A real file, not a link: the program judges the folder it lies in.
    m_program = bin / "helm";
    fs::copy_file(builtBin / "helm", m_program);
    for (const auto& entry : fs::directory_iterator(builtBin))
    {
        // Only names whose last extension is exactly .so are copied, so a versioned name such as
        // libx.so.1, whose extension is .1, is skipped.
        if (entry.path().extension() == ".so")
        {
            fs::copy_file(entry.path(), bin / entry.path().filename());
        }
    }
    LinkShaderCompiler(m_tree, binFolder);
    InstallShippedShaders(m_tree);
    m_tree.CopyInstalledContent("fonts");
    // The renderer draws the default palette and the interface icons.
    m_tree.CopyInstalledContent("palettes");
    m_tree.CopyInstalledContent("ui_icons");
    fs::create_directories(StartFolder());
}

pid_t StagedInstallation::Start(bool terminationHeld) const
{
    const std::string program = m_program.string();
    const std::string start = StartFolder().string();
    // Blocked before the fork, so that the child holds the signal back from its first instant.
    sigset_t held;
    sigemptyset(&held);
    // With terminationHeld false the set stays empty, and blocking it leaves the mask unchanged.
    if (terminationHeld)
    {
        sigaddset(&held, SIGTERM);
    }
    sigset_t previous;
    // The mask applies to the calling thread only. The forked child inherits it, and execl keeps
    // it.
    pthread_sigmask(SIG_BLOCK, &held, &previous);
    // Recorded before the fork so the child can check that its parent is still this process.
    const pid_t test = getpid();
    const pid_t id = fork();
    if (id == 0)
    {
        // Should the test process end abruptly, the program goes with it: left running, it would
        // hold the test's output open, and ctest would wait for it until its timeout.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != test)
        {
            // The getppid check catches a parent that ended before prctl took effect, in which
            // case the death signal would never come. Exit code 127 marks a child that never
            // reached the program.
            _exit(127);
        }
        if (chdir(start.c_str()) == 0)
        {
            // execl returns only on failure. _exit then ends the child without running the test
            // process's exit handlers or flushing its stdio buffers a second time.
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    // Runs in the parent whether or not fork succeeded; on failure id is -1.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return id;
}

int StagedInstallation::Wait(pid_t program)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(program, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            // The blocking waitpid after SIGKILL reaps the child, so no zombie is left behind.
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
            ADD_FAILURE() << "the program did not end within a minute";
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status))
    {
        ADD_FAILURE() << "the program ended by signal " << WTERMSIG(status);
        return 0;
    }
    // The cast turns exit codes from 128 to 255 negative: 255 becomes -1 and 200 becomes -56.
    return static_cast<signed char>(WEXITSTATUS(status));
}

int StagedInstallation::RunAndTerminate(const std::function<void(pid_t)>& whileRunning) const
{
    const pid_t program = Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Waiting for the handler matters because a SIGTERM sent earlier would end the program by its
    // default action. The loop stops when the program exits, catches SIGTERM, or the minute runs
    // out.
    while (Running(program) && !CatchesTermination(program) && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (whileRunning && Running(program))
    {
        whileRunning(program);
    }
    // Unreaped, the process keeps its id even if it has just ended.
    kill(program, SIGTERM);
    return Wait(program);
}

int StagedInstallation::RunUntilDone(const std::function<bool(pid_t)>& act) const
{
    const pid_t program = Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool done = false;
    // act is tried at least once if the program is still running. done stays false when the
    // program ended first or the deadline passed.
    while (!done && Running(program) && std::chrono::steady_clock::now() < deadline)
    {
        done = act(program);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!done)
    {
        ADD_FAILURE() << "the act did not succeed while the program ran";
    }
    return Wait(program);
}

bool StagedInstallation::Running(pid_t program)
{
    siginfo_t ended{};
    // WNOWAIT leaves the child waitable for Wait. Under WNOHANG, si_pid stays 0 while no child has
    // ended, which is why ended is zero-initialised. A failing waitid call reads as not running.
    return waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

bool InSignalSet(std::istream& status, const std::string& set, int signal)
{
    const std::string name = set + ":";
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with(name))
        {
            // The mask is hexadecimal and bit signal-1 stands for the signal; for
            // "SigCgt:\t0000000000004000", 0x4000 >> 14 gives 1, so SIGTERM (15) is caught. stoull
            // skips the leading tab.
            return (std::stoull(line.substr(name.size()), nullptr, 16) >> (signal - 1)) & 1u;
        }
    }
    // The stream is consumed: a later call on the same stream continues after the line found.
    return false;
}

bool StagedInstallation::CatchesTermination(pid_t program)
{
    // A file that cannot be opened gives an empty stream, and so false.
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    return InSignalSet(status, "SigCgt", SIGTERM);
}

std::vector<std::string> StagedInstallation::LogTexts(char level) const
{
    // A missing log file gives an empty stream and no texts.
    std::ifstream stream(StartFolder() / "kov_log.txt");
    std::vector<std::string> texts;
    for (std::string line; std::getline(stream, line);)
    {
        // A line with neither prefix counts as a message.
        char lineLevel = 'M';
        std::size_t time = 0;
        for (const std::string_view prefix : {"ERROR: ", "WARNING: "})
        {
            if (line.starts_with(prefix))
            {
                // 'E' or 'W' is the prefix's first letter, matching the letters that LogTexts
                // takes.
                lineLevel = prefix.front();
                time = prefix.size();
            }
        }
        // The time ("2026-03-07, 14:05:09:") is the first thing after the prefix that ends in a
        // colon and a blank.
        const auto text = line.find(": ", time);
        // Starting the search at time skips the prefix's own ": ". A line with no ": " after the
        // prefix is dropped; otherwise, for "ERROR: <time>: disk full" the text is "disk full".
        if (lineLevel == level && text != std::string::npos)
        {
            texts.push_back(line.substr(text + 2));
        }
    }
    return texts;
}
} // namespace HelmTest
