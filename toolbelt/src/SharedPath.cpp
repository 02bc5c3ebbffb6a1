#include <toolbelt/SharedPath.h>

#include <toolbelt/Guid.h>

#include <toolbelt/Utf8.h>

#include <utility>

namespace Vyko
{
struct SharedPath::Impl
{
    bool wrapped = true;
    std::filesystem::path path;
};

SharedPath::SharedPath() : m_impl(std::make_shared<Impl>())
{
}

SharedPath::SharedPath(Impl* impl) : m_impl(impl)
{
}

SharedPath::SharedPath(const SharedPath& other) = default;

SharedPath& SharedPath::operator=(const SharedPath& other)
{
    // Plain sharing: an owned file whose last handle this was stays on disk.
    m_impl = other.m_impl;
    return *this;
}

SharedPath::~SharedPath()
{
    FinalizePath();
}

namespace
{
// Callers rely on a path handed over being left empty, which a plain move does not promise.
std::filesystem::path TakeOver(std::filesystem::path& path)
{
    return std::exchange(path, std::filesystem::path());
}
} // namespace

SharedPath SharedPath::NewWrapped(std::filesystem::path&& path)
{
    return SharedPath(new Impl{true, TakeOver(path)});
}

SharedPath SharedPath::NewWrapped(std::filesystem::path&& path, const std::string& extension)
{
    std::filesystem::path taken = TakeOver(path);
    // The standard extension rule: ".profile" has none, "name." has ".".
    if (taken.extension().empty())
    {
        taken = std::filesystem::path(taken.string() + extension);
    }
    return SharedPath(new Impl{true, std::move(taken)});
}

SharedPath SharedPath::NewWrapped(const std::filesystem::directory_iterator& entry)
{
    return SharedPath(new Impl{true, entry->path()});
}

SharedPath SharedPath::NewTemporary()
{
    return SharedPath(new Impl{true, std::filesystem::temp_directory_path() / (CreateGuid() + ".tmp")});
}

void SharedPath::FinalizePath() noexcept
{
    if (m_impl && m_impl.use_count() == 1 && !m_impl->wrapped)
    {
        std::error_code error;
        if (std::filesystem::is_regular_file(m_impl->path, error))
        {
            std::filesystem::remove(m_impl->path, error);
        }
    }
    m_impl.reset();
}

void SharedPath::Reset()
{
    FinalizePath();
    m_impl = std::make_shared<Impl>();
}

void SharedPath::Reset(std::filesystem::path&& path, bool wrapped)
{
    FinalizePath();
    m_impl = std::make_shared<Impl>(Impl{wrapped, TakeOver(path)});
}

void SharedPath::SetWrapped() const
{
    m_impl->wrapped = true;
}

void SharedPath::SetTemporary() const
{
    m_impl->wrapped = false;
}

bool SharedPath::IsWrapped() const
{
    return m_impl->wrapped;
}

// The questions never raise: a path the file system cannot look up (a name too long, a loop of
// links, a folder without search permission) answers false or empty.
bool SharedPath::Exists() const
{
    std::error_code error;
    return std::filesystem::exists(m_impl->path, error);
}

bool SharedPath::IsFile() const
{
    std::error_code error;
    return std::filesystem::is_regular_file(m_impl->path, error);
}

bool SharedPath::IsDirectory() const
{
    std::error_code error;
    return std::filesystem::is_directory(m_impl->path, error);
}

// The platform's rule: only "/" separates, and a path ending in "/" has an empty file name.
std::string SharedPath::FileName() const
{
    return Exists() ? m_impl->path.filename().string() : std::string();
}

std::string SharedPath::Extension() const
{
    return Exists() ? m_impl->path.extension().string() : std::string();
}

std::string SharedPath::String() const
{
    return m_impl->path.string();
}

std::wstring SharedPath::WString() const
{
    return DecodeUtf8(m_impl->path.native());
}

SharedPath::operator std::filesystem::path() const
{
    return m_impl->path;
}

const std::filesystem::path& SharedPath::Path() const
{
    return m_impl->path;
}
} // namespace Vyko
