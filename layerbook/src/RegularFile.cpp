#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Voxels
{
int OpenRegularFile(const std::string& path)
{
    // Opening a pipe without O_NONBLOCK waits for a writer, before there is anything to look at.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
    {
        return -1;
    }
    struct stat status{};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(file, F_SETFL, 0) != 0)
    {
        ::close(file);
        return -1;
    }
    return file;
}
} // namespace Voxels
