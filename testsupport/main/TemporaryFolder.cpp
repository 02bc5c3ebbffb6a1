/*
 * Makes a uniquely named folder under the system's temporary folder and removes it, with all it
 * holds, when the object goes.
 */
#include "TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Test
{
TemporaryFolder::TemporaryFolder(std::string_view prefix)
{
    std::string path = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so path ends up holding the name of the folder it
    // made.
    if (mkdtemp(path.data()) == nullptr)
    {
        throw std::runtime_error("No folder could be made for the runs of the cases: " +
                                 std::string(std::strerror(errno)) + ".");
    }
    m_path = path;
}

TemporaryFolder::~TemporaryFolder()
{
    // Errors are swallowed so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
} // namespace Test
