#pragma once
// The handle in which files and folders travel between libraries. Copies share one record; a
// record marked temporary (SetTemporary) has its regular file removed by the last handle that
// lets go through its destructor or Reset. Handles may be copied and dropped on any thread; the
// record itself is not locked.
#include <common/Export.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Vyko
{
class VYKO_API SharedPath
{
public:
    struct Impl;

    SharedPath();
    SharedPath(const SharedPath& other);
    SharedPath& operator=(const SharedPath& other);
    virtual ~SharedPath();

    static SharedPath NewWrapped(std::filesystem::path&& path);
    // Appends extension when the path has none; a path with another extension is kept as it is.
    static SharedPath NewWrapped(std::filesystem::path&& path, const std::string& extension);
    static SharedPath NewWrapped(const std::filesystem::directory_iterator& entry);
    // A new unique name in the system's temporary folder; nothing is created on disk.
    static SharedPath NewTemporary();

    void Reset();
    void Reset(std::filesystem::path&& path, bool wrapped);
    void SetWrapped() const;
    void SetTemporary() const;

    bool IsWrapped() const;
    bool Exists() const;
    bool IsFile() const;
    bool IsDirectory() const;
    std::string FileName() const;
    std::string Extension() const;
    std::string String() const;
    std::wstring WString() const;
    operator std::filesystem::path() const;
    const std::filesystem::path& Path() const;

private:
    explicit SharedPath(Impl* impl);
    // Removes a temporary regular file when this is its last handle, then drops the share.
    void FinalizePath() noexcept;

    std::shared_ptr<Impl> m_impl;
};
} // namespace Vyko
