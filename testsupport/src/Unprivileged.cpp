#include <testsupport/ChildProcess.h>
#include <testsupport/Unprivileged.h>

#include <grp.h>
#include <unistd.h>

namespace Test
{
namespace
{
constexpr uid_t nobody = 65534;
}

bool AsUnprivilegedUser(const std::function<bool()>& check)
{
    return InChildProcess([&] {
        // The supplementary groups go too: root's group would still open files that grant it access.
        return (geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0)) && check();
    });
}
} // namespace Test
