/*
 * Gives each instance its own folder under the system's temporary folder, named with a fresh GUID,
 * and optionally creates the standard installation folders in it. Files are written, read and
 * checked by paths relative to that root. Enter makes the root the current directory; the
 * destructor returns to the directory held before the first Enter, then deletes the whole tree.
 */
#include <testsupport/TempInstallation.h>

#include <common/ContentPaths.h>
#include <toolbelt/Guid.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Test
{
namespace
{
const char* const standardFolders[] = {"bin", "content/config", "content/shaders/compiled", "content/fonts",
                                       "content/textures", "content/ui_icons", "content/palettes",
                                       "content/mesh/cache", "content/models/autosave", "content/sprites",
                                       "content/ut_result", "content/ut_pattern"};
}

TempInstallation::TempInstallation(Layout layout)
    : m_root(std::filesystem::temp_directory_path() / ("hewmark-test-" + Vyko::CreateGuid()))
{
    std::filesystem::create_directories(m_root);
    if (layout == Layout::Standard)
    {
        for (const char* folder : standardFolders)
        {
            std::filesystem::create_directories(m_root / folder);
        }
    }
}

TempInstallation::~TempInstallation()
{
    // Errors are collected rather than thrown, since a destructor that throws during unwinding
    // ends the program.
    std::error_code error;
    if (m_entered)
    {
        std::filesystem::current_path(m_previousCurrent, error);
    }
    std::filesystem::remove_all(m_root, error);
}

void TempInstallation::Enter()
{
    // Only the first Enter records the previous directory, so after several calls the destructor
    // still returns to where the test started.
    if (!m_entered)
    {
        m_previousCurrent = std::filesystem::current_path();
        m_entered = true;
    }
    std::filesystem::current_path(m_root);
}

void TempInstallation::WriteFile(const std::string& relative, const std::string& content) const
{
    const auto path = m_root / relative;
    std::filesystem::create_directories(path.parent_path());
    // Truncation replaces earlier content; the check below catches a failed open as well as a
    // failed write.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << content;
    if (!stream)
    {
        throw std::runtime_error("Cannot write test file " + path.string());
    }
}

std::string TempInstallation::ReadFile(const std::string& relative) const
{
    std::ifstream stream(m_root / relative, std::ios::binary);
    if (!stream)
    {
        throw std::runtime_error("Cannot read test file " + (m_root / relative).string());
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

bool TempInstallation::Exists(const std::string& relative) const
{
    return std::filesystem::exists(m_root / relative);
}

void TempInstallation::CopyInstalledContent(const std::string& relativeToContent) const
{
    const auto source = BuildFolder() / Common::Paths::ContentFolder / relativeToContent;
    const auto target = m_root / Common::Paths::ContentFolder / relativeToContent;
    std::filesystem::create_directories(target.parent_path());
    // Recursive so a folder copies with its tree; overwrite so files already present are replaced.
    std::filesystem::copy(source, target,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path BuildFolder()
{
    return HEWMARK_BUILD_DIR;
}

std::filesystem::path SourceFolder()
{
    return HEWMARK_SOURCE_DIR;
}
} // namespace Test
