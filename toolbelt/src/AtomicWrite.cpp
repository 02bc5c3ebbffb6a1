#include <toolbelt/AtomicWrite.h>

#include <toolbelt/Guid.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <ostream>
#include <streambuf>
#include <system_error>
#include <utility>
#include <vector>

namespace Vyko
{
namespace
{
namespace fs = std::filesystem;

// Linux gives up on a chain of symbolic links at the same length.
constexpr int MaximumLinkHops = 40;
// Room in a file name for the temporary file's dot, GUID and suffix.
constexpr std::size_t MaximumKeptNameBytes = NAME_MAX - 64;

std::string Failure(const std::string& step, int error)
{
    return step + ": " + std::generic_category().message(error);
}

// An output buffer straight over a file descriptor, so that a failed write keeps the system's
// reason (a file stream only knows that something failed).
class DescriptorBuffer final : public std::streambuf
{
public:
    explicit DescriptorBuffer(int descriptor) : m_descriptor(descriptor), m_buffer(64 * 1024)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    // The errno of the first failed write; 0 while every write succeeded.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type character) override
    {
        if (!Drain())
        {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(character, traits_type::eof()))
        {
            *pptr() = traits_type::to_char_type(character);
            pbump(1);
        }
        return traits_type::not_eof(character);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* data = pbase();
        auto size = static_cast<std::size_t>(pptr() - pbase());
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        while (m_error == 0 && size > 0)
        {
            const ssize_t written = ::write(m_descriptor, data, size);
            if (written < 0)
            {
                if (errno != EINTR)
                {
                    m_error = errno;
                }
                continue;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return m_error == 0;
    }

    int m_descriptor;
    std::vector<char> m_buffer;
    int m_error = 0;
};

// The file a symbolic link at path finally names (path itself when it is no link).
std::optional<fs::path> FollowLinks(fs::path path, std::string& reason)
{
    for (int hop = 0; hop < MaximumLinkHops; ++hop)
    {
        struct stat status{};
        if (::lstat(path.c_str(), &status) != 0)
        {
            if (errno == ENOENT)
            {
                return path;
            }
            reason = Failure("cannot look up " + path.string(), errno);
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
        {
            return path;
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
        {
            reason = "cannot read the link " + path.string() + ": " + error.message();
            return std::nullopt;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    reason = Failure("cannot follow the links at " + path.string(), ELOOP);
    return std::nullopt;
}

// A new file that nobody else can have opened: created exclusively under a fresh random name,
// hidden so that a listing of the folder does not offer it should the process die before the
// rename. The system applies the umask to the 0666 asked for.
int CreateTemporary(const fs::path& target, fs::path& temporary, std::string& reason)
{
    const std::string name = target.filename().string().substr(0, MaximumKeptNameBytes);
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        temporary = target.parent_path() / ("." + name + "." + CreateGuid() + ".tmp");
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
        {
            if (descriptor < 0)
            {
                reason = Failure("cannot create a temporary file beside " + target.string(), errno);
            }
            return descriptor;
        }
    }
    reason = Failure("cannot create a temporary file beside " + target.string(), EEXIST);
    return -1;
}

// Closes the temporary file (once) and removes it unless it has become the target.
class Temporary
{
public:
    Temporary(int descriptor, fs::path path) : m_descriptor(descriptor), m_path(std::move(path)) {}
    ~Temporary()
    {
        Close();
        if (!m_placed)
        {
            ::unlink(m_path.c_str());
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int Descriptor() const { return m_descriptor; }
    const fs::path& Path() const { return m_path; }

    // The errno of a failed close; 0 when it succeeded.
    int Close()
    {
        const int descriptor = std::exchange(m_descriptor, -1);
        return descriptor >= 0 && ::close(descriptor) != 0 ? errno : 0;
    }
    void Placed() { m_placed = true; }

private:
    int m_descriptor;
    fs::path m_path;
    bool m_placed = false;
};

// Makes the rename itself durable. The file is already in place, so a failure changes nothing.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0)
    {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}
} // namespace

AtomicWriteResult WriteFileAtomically(const fs::path& target, const std::function<void(std::ostream&)>& fill)
{
    AtomicWriteResult result;
    const auto resolved = FollowLinks(target, result.reason);
    if (!resolved)
    {
        return result;
    }

    std::optional<struct stat> old;
    if (struct stat status{}; ::stat(resolved->c_str(), &status) == 0)
    {
        if (S_ISDIR(status.st_mode))
        {
            result.reason = Failure("cannot replace " + resolved->string(), EISDIR);
            return result;
        }
        // A file the user marked read-only stays as it is, though the folder would let a new
        // one take its name.
        if (::access(resolved->c_str(), W_OK) != 0)
        {
            result.reason = Failure("cannot write " + resolved->string(), errno);
            return result;
        }
        old = status;
    }

    fs::path temporaryPath;
    const int descriptor = CreateTemporary(*resolved, temporaryPath, result.reason);
    if (descriptor < 0)
    {
        return result;
    }
    Temporary temporary(descriptor, temporaryPath);
    if (old)
    {
        // Another user's file keeps its owner and group where this process may give them (the
        // superuser may); otherwise the group alone, where this user belongs to it. Before the
        // mode, since a change of owner clears the set-id bits.
        if (::fchown(temporary.Descriptor(), old->st_uid, old->st_gid) != 0 &&
            ::fchown(temporary.Descriptor(), static_cast<uid_t>(-1), old->st_gid) != 0)
        {
            // Neither: the new file is this user's, in this user's group.
        }
    }
    if (old && ::fchmod(temporary.Descriptor(), old->st_mode & 07777) != 0)
    {
        result.reason = Failure("cannot give " + temporaryPath.string() + " the permissions of " + resolved->string(), errno);
        return result;
    }

    DescriptorBuffer buffer(temporary.Descriptor());
    std::ostream stream(&buffer);
    fill(stream);
    stream.flush();
    if (buffer.Error() != 0 || !stream)
    {
        result.reason = Failure("cannot write " + temporaryPath.string(), buffer.Error() != 0 ? buffer.Error() : EIO);
        return result;
    }
    if (::fsync(temporary.Descriptor()) != 0)
    {
        result.reason = Failure("cannot sync " + temporaryPath.string(), errno);
        return result;
    }
    if (const int error = temporary.Close(); error != 0)
    {
        result.reason = Failure("cannot close " + temporaryPath.string(), error);
        return result;
    }
    if (::rename(temporaryPath.c_str(), resolved->c_str()) != 0)
    {
        result.reason = Failure("cannot replace " + resolved->string(), errno);
        return result;
    }
    temporary.Placed();
    SyncFolder(resolved->parent_path());
    result.inPlace = true;
    return result;
}
} // namespace Vyko
