#pragma once
// A folder of the runner's own in the system's temporary folder, for what the cases' processes
// leave it (their reports, their premature-exit file), removed with all it holds when it goes.
#include <filesystem>
#include <string_view>

namespace Test
{
class TemporaryFolder
{
public:
    // Makes the folder, named prefix and a unique ending; throws std::runtime_error if it cannot.
    explicit TemporaryFolder(std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
} // namespace Test
