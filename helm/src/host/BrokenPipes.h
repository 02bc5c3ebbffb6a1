#pragma once
// SIGPIPE is ignored for the whole run. A write to a connection whose other end has closed (the X
// server gone while a request or a frame was on its way, from any thread; standard output piped
// into a program that has ended) then fails with an error that its caller handles: the window
// system's failure path keeps the user's work. At its default the signal ended the process at
// once, with nothing kept and no log, whenever a write met the closed connection before a read did.
// Programs the host starts get the signal at its default again, as programs expect.
#include <spawn.h>

namespace Core
{
// First thing in main: the disposition is the whole process's, and a library's thread or
// connection started before it could meet a closed pipe first.
void IgnoreBrokenPipes();

// Spawn attributes under which a started program has SIGPIPE at its default.
class DefaultBrokenPipes
{
public:
    DefaultBrokenPipes();
    DefaultBrokenPipes(const DefaultBrokenPipes&) = delete;
    DefaultBrokenPipes& operator=(const DefaultBrokenPipes&) = delete;
    ~DefaultBrokenPipes();

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};
} // namespace Core
