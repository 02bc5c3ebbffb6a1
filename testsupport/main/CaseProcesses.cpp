#include "CaseProcesses.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace Test
{
namespace
{
constexpr int stopSignals[] = {SIGINT, SIGTERM};

bool Ignored(int signal)
{
    struct sigaction action
    {
    };
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

std::vector<char*> NullTerminated(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (const auto& string : strings)
    {
        pointers.push_back(const_cast<char*>(string.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// A process and every process under it, also those that left its process group, as ctest ends a
// test at its deadline. Each is stopped before its children are read, so that none starts another
// meanwhile, and the lists of children are complete only for a stopped process.
void KillTree(pid_t process)
{
    kill(process, SIGSTOP);
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    std::error_code error;
    for (std::filesystem::directory_iterator task(tasks, error), end; !error && task != end; task.increment(error))
    {
        std::ifstream children(task->path() / "children");
        for (pid_t child = 0; children >> child;)
        {
            KillTree(child);
        }
    }
    kill(process, SIGKILL);
}

// What is left of the time from now to end, as sigtimedwait takes it.
timespec Left(std::chrono::steady_clock::time_point end)
{
    const auto left = std::max(std::chrono::ceil<std::chrono::nanoseconds>(end - std::chrono::steady_clock::now()),
                               std::chrono::nanoseconds::zero());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((left - seconds).count())};
}
} // namespace

// The signals are held back and taken with sigwaitinfo (sigtimedwait under a deadline), so none can
// come between a check and the wait and go unnoticed, and no handler runs inside the runner.
CaseProcesses::CaseProcesses(std::chrono::seconds deadline)
    : m_deadline(deadline)
{
    struct sigaction childAction
    {
    };
    childAction.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &childAction, &m_callersChildAction);
    pthread_sigmask(SIG_BLOCK, nullptr, &m_callersMask);
    sigemptyset(&m_stops);
    for (const int signal : stopSignals)
    {
        if (!Ignored(signal) && sigismember(&m_callersMask, signal) == 0)
        {
            sigaddset(&m_stops, signal);
        }
    }
    m_awaited = m_stops;
    sigaddset(&m_awaited, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &m_awaited, nullptr);
}

CaseProcesses::~CaseProcesses()
{
    pthread_sigmask(SIG_SETMASK, &m_callersMask, nullptr);
    sigaction(SIGCHLD, &m_callersChildAction, nullptr);
}

ProcessEnd CaseProcesses::Run(const std::vector<std::string>& arguments, const PrematureExitFile& unfinished)
{
    if (Stopped())
    {
        return {0, false, "was not started, the runner being stopped"};
    }
    unfinished.Arm();
    const auto argv = NullTerminated(arguments);
    const auto environment = NullTerminated(unfinished.Environment());
    // The case's process takes the signals as the runner's caller gave them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &m_callersMask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    std::cout.flush();
    pid_t child = 0;
    const int startError =
        posix_spawn(&child, "/proc/self/exe", nullptr, &attributes, argv.data(), environment.data());
    posix_spawnattr_destroy(&attributes);
    if (startError != 0)
    {
        return {0, false, "could not be started (" + std::string(std::strerror(startError)) + ")"};
    }
    const auto end = std::chrono::steady_clock::now() + m_deadline;
    while (true)
    {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
        {
            return {status, unfinished.Finished(), ""};
        }
        if (ended < 0 && errno != EINTR)
        {
            return {0, false, "could not be waited for (" + std::string(std::strerror(errno)) + ")"};
        }
        if (m_deadline.count() > 0 && std::chrono::steady_clock::now() >= end)
        {
            KillTree(child);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR)
            {
            }
            return {status, unfinished.Finished(), "", static_cast<int>(m_deadline.count())};
        }
        int signal = 0;
        if (m_deadline.count() > 0)
        {
            const timespec left = Left(end);
            signal = sigtimedwait(&m_awaited, nullptr, &left);
        }
        else
        {
            signal = sigwaitinfo(&m_awaited, nullptr);
        }
        if (signal != SIGCHLD && signal > 0)
        {
            m_stopSignal = signal;
            kill(child, signal);
        }
    }
}

// A signal that came while no process ran waits, held back, until it is taken here.
bool CaseProcesses::Stopped()
{
    if (m_stopSignal == 0)
    {
        const timespec now{};
        m_stopSignal = std::max(sigtimedwait(&m_stops, nullptr, &now), 0);
    }
    return m_stopSignal != 0;
}

void CaseProcesses::EndIfStopped() const
{
    if (m_stopSignal == 0)
    {
        return;
    }
    std::signal(m_stopSignal, SIG_DFL);
    pthread_sigmask(SIG_SETMASK, &m_callersMask, nullptr);
    raise(m_stopSignal);
}
} // namespace Test
