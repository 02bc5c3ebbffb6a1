#pragma once
// A throw-away installation tree (bin/ and content/ with its folders) under the system's
// temporary folder. Enter() makes it the current folder; the destructor restores the previous
// current folder and removes the tree.
#include <filesystem>
#include <string>

namespace Test
{
class TempInstallation
{
public:
    enum class Layout
    {
        Standard, // bin/ and the content folders the host checks at start
        Empty,    // just the root folder
    };

    explicit TempInstallation(Layout layout = Layout::Standard);
    ~TempInstallation();
    TempInstallation(const TempInstallation&) = delete;
    TempInstallation& operator=(const TempInstallation&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path operator/(const std::string& relative) const { return m_root / relative; }

    void Enter();
    void WriteFile(const std::string& relative, const std::string& content) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    // Copies a file or folder of the build's staged content/ (fonts, icons, palettes) into this tree.
    void CopyInstalledContent(const std::string& relativeToContent) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previousCurrent;
    bool m_entered = false;
};

// The build's installation tree (build/bin, build/content).
std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();
} // namespace Test
