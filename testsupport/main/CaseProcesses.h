#pragma once
// The processes the runner starts, one run of a case each and one at a time. Meanwhile SIGINT and
// SIGTERM do not end the runner on the spot, which would leave its temporary files behind and the
// running case to itself: they pass on to the case's process, and the runner, once it has cleaned
// up, ends by the same signal (EndIfStopped); one that comes between two runs keeps the next from
// starting. A signal the runner was started to ignore or to hold back stays so; SIGCHLD does not,
// for ignored, it has the system reap the processes unseen and their ends untold.
//
// A case may also be given a deadline: a run still going then is killed, with every process under
// it, and told as timed out. ctest has a deadline of its own, but its kill cannot be caught, and
// left the runner's temporary folder behind; the runner's, shorter, ends the case while the runner
// can still name it and clean up.
#include "PrematureExitFile.h"
#include "ProcessEnd.h"

#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

namespace Test
{
class CaseProcesses
{
public:
    // deadline: how long a run may take, in whole seconds; none when zero.
    explicit CaseProcesses(std::chrono::seconds deadline = {});
    ~CaseProcesses();
    CaseProcesses(const CaseProcesses&) = delete;
    CaseProcesses& operator=(const CaseProcesses&) = delete;

    // Runs this program again with arguments, in the environment unfinished gives, and waits for
    // it to end; the end tells whether gtest finished its run, as unfinished tells it. Starts
    // nothing once the runner is stopped. Throws std::runtime_error if unfinished cannot be armed.
    ProcessEnd Run(const std::vector<std::string>& arguments, const PrematureExitFile& unfinished);

    // True once SIGINT or SIGTERM has asked the runner to stop, also by a signal that came while no
    // process ran and still waits to be taken: it starts no more processes.
    bool Stopped();

    // Ends the runner by the signal that stopped it, if one did; returns otherwise.
    void EndIfStopped() const;

private:
    struct sigaction m_callersChildAction;
    sigset_t m_callersMask;
    sigset_t m_stops; // the signals that stop the runner
    sigset_t m_awaited; // those and the end of a process
    std::chrono::seconds m_deadline;
    int m_stopSignal = 0;
};
} // namespace Test
