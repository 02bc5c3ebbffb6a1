#include "BrokenPipes.h"

#include <csignal>

#include <signal.h>

namespace Core
{
void IgnoreBrokenPipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

DefaultBrokenPipes::DefaultBrokenPipes()
{
    // glibc's attributes are plain memory, so none of these calls can fail on valid arguments.
    posix_spawnattr_init(&m_attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&m_attributes, &defaults);
    posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF);
}

DefaultBrokenPipes::~DefaultBrokenPipes()
{
    posix_spawnattr_destroy(&m_attributes);
}
} // namespace Core
