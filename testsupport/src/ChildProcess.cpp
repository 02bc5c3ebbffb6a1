/*
 * Runs checks and commands in child processes. InChildProcess and WithinDeadline fork, run a
 * function there and turn its result into the exit code. WithFileSizeLimit wraps InChildProcess
 * with a file-size limit. RunInProcessGroup spawns a command as its own process group, polls it
 * against a deadline and a process count, then kills the whole group and returns what it wrote.
 */
#include <testsupport/ChildProcess.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <thread>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Test
{
namespace
{
pid_t StartChild(const std::function<bool()>& check)
{
    // fork's -1 on failure is returned as it is; callers treat any value not above 0 as a failed
    // start.
    const pid_t child = fork();
    if (child == 0)
    {
        bool passed = false;
        try
        {
            // An exception thrown by the check counts as a failure.
            passed = check();
        }
        catch (...)
        {
        }
        // _exit skips atexit handlers and does not flush the stdio buffers copied from the parent,
        // so nothing the parent buffered is written twice.
        _exit(passed ? 0 : 1);
    }
    return child;
}

bool Passed(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The processes whose process group is group, those that have ended but are not yet reaped among
// them.
std::size_t ProcessesInGroup(pid_t group)
{
    std::size_t count = 0;
    std::error_code error;
    // An iteration error ends the count early. Entries without a readable stat file are not
    // processes and are skipped by the failed getline.
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end; entry.increment(error))
    {
        std::ifstream stat(entry->path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
        {
            continue;
        }
        // The program's name, in parentheses, may hold blanks; after it come the state, the parent
        // and the group.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t itsGroup = 0;
        // For "1234 (a b) S 1 1234 ...", the fields after the last ')' give state S, parent 1 and
        // group 1234.
        if (fields >> state >> parent >> itsGroup && itsGroup == group)
        {
            ++count;
        }
    }
    return count;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings)
{
    // The pointers point into strings, which must outlive the result and not change size; the
    // trailing null ends the list as posix_spawn expects.
    std::vector<char*> pointers;
    for (auto& string : strings)
    {
        pointers.push_back(string.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts command as the leader of a process group of its own, writing into output.
pid_t StartGroup(std::vector<std::string> command, std::vector<std::string> environment, std::FILE* output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdout and stderr both go into output, so they end up in one stream.
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // SETPGROUP with group 0 makes the child's group id its own pid, so leader also names the
    // group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t leader = 0;
    const auto argv = NullTerminated(command);
    const auto envp = NullTerminated(environment);
    // argv.front() is taken as a path and is not looked up on PATH.
    const bool started = posix_spawn(&leader, argv.front(), &actions, &attributes, argv.data(), envp.data()) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started ? leader : -1;
}
} // namespace

std::vector<std::string> CallersEnvironment(const std::vector<std::string>& assignments,
                                            const std::vector<std::string>& removedPrefixes)
{
    // Assignments come first. Each name keeps its trailing "=", so "HOME=/x" replaces HOME but not
    // HOMEDIR.
    std::vector<std::string> result(assignments);
    for (char** variable = environ; *variable != nullptr; ++variable)
    {
        const std::string_view entry(*variable);
        const auto name = entry.substr(0, entry.find('=') + 1);
        const auto assigned = [&](const std::string& assignment) { return assignment.starts_with(name); };
        const auto removed = [&](const std::string& prefix) { return name.starts_with(prefix); };
        if (std::ranges::none_of(assignments, assigned) && std::ranges::none_of(removedPrefixes, removed))
        {
            result.emplace_back(entry);
        }
    }
    return result;
}

bool InChildProcess(const std::function<bool()>& check)
{
    const pid_t child = StartChild(check);
    int status = 0;
    // Fails when fork or waitpid failed or the child did not exit with 0.
    return child > 0 && waitpid(child, &status, 0) == child && Passed(status);
}

bool WithinDeadline(std::chrono::milliseconds deadline, const std::function<bool()>& check)
{
    const pid_t child = StartChild(check);
    if (child <= 0)
    {
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (std::chrono::steady_clock::now() < end)
    {
        if (waitpid(child, &status, WNOHANG) == child)
        {
            return Passed(status);
        }
        // Polled every 5 ms, so a check may run slightly past its deadline before the kill.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(child, SIGKILL);
    // The child is reaped so no zombie is left; the run counts as failed.
    waitpid(child, &status, 0);
    return false;
}

GroupRun RunInProcessGroup(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           std::chrono::milliseconds deadline, std::size_t processes)
{
    GroupRun run;
    // Output goes to an anonymous temporary file, closed when the run returns.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), &std::fclose);
    const pid_t leader = output != nullptr ? StartGroup(command, environment, output.get()) : -1;
    if (leader < 0)
    {
        run.stopped = "it could not be started";
        return run;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (true)
    {
        siginfo_t ended{};
        // WNOWAIT leaves the leader unreaped. A failed waitid or a filled si_pid means the leader
        // has ended.
        if (waitid(P_PID, static_cast<id_t>(leader), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
        {
            break;
        }
        if (std::chrono::steady_clock::now() >= end)
        {
            run.stopped = "it did not end within " + std::to_string(deadline.count()) + " ms";
            break;
        }
        // The count includes the leader and unreaped ended processes; with processes 3, a fourth
        // stops the run.
        if (const auto count = ProcessesInGroup(leader); count > processes)
        {
            run.stopped = std::to_string(count) + " of its processes ran at once";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Killed while the leader is not yet reaped, the group cannot be another one that took its id.
    kill(-leader, SIGKILL);
    int status = 0;
    waitpid(leader, &status, 0);
    // In a stopped run the status comes from the kill sent here, so neither an exit code nor a
    // signal is reported.
    if (run.stopped.empty() && WIFEXITED(status))
    {
        run.exitCode = WEXITSTATUS(status);
    }
    if (run.stopped.empty() && WIFSIGNALED(status))
    {
        run.signal = WTERMSIG(status);
    }
    // Rewound to read back from the start all the group wrote.
    std::rewind(output.get());
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, output.get())) > 0;)
    {
        run.output.append(buffer, read);
    }
    return run;
}

bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& check)
{
    return InChildProcess([&] {
        // The limit is set only in the forked child, so the caller keeps its own. If the signal or
        // setrlimit call fails, check is not run and the run fails.
        const rlimit limit{bytes, bytes};
        // Ignored, the signal leaves the failing write to report EFBIG.
        return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0 && check();
    });
}
} // namespace Test
