/*
 * Feeds LineReader from a byte source: TextSource hands over its whole text as one piece,
 * FileSource reads a regular file in 256 KiB pieces into one reused buffer, and LineReader cuts
 * the pieces into lines, copying a line that spans pieces into its carry.
 */
#include "TextLines.h"

#include "RegularFile.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace Voxels
{
std::string_view TextSource::Next()
{
    return std::exchange(m_text, std::string_view());
}

namespace
{
constexpr std::size_t bufferSize = 256 * 1024;
}

FileSource::FileSource(const Vyko::SharedPath& path) : m_buffer(bufferSize)
{
    m_file = OpenRegularFile(path.Path().string());
    // The first read happens here, so Opened is false for a read error before any byte; an empty
    // file opens with a first piece of zero bytes, which ends the text at once.
    const long first = m_file < 0 ? -1 : ReadSome();
    if (first < 0)
    {
        Close();
        return;
    }
    m_firstPiece = static_cast<std::size_t>(first);
}

FileSource::~FileSource()
{
    Close();
}

std::string_view FileSource::Next()
{
    if (m_firstPiece)
    {
        return {m_buffer.data(), *std::exchange(m_firstPiece, std::nullopt)};
    }
    const long read = m_file < 0 ? 0 : ReadSome();
    return read <= 0 ? std::string_view() : std::string_view(m_buffer.data(), static_cast<std::size_t>(read));
}

long FileSource::ReadSome()
{
    ssize_t read = 0;
    do
    {
        read = ::read(m_file, m_buffer.data(), m_buffer.size());
    } while (read < 0 && errno == EINTR);
    return static_cast<long>(read);
}

void FileSource::Close()
{
    if (m_file >= 0)
    {
        ::close(m_file);
        m_file = -1;
    }
}

bool LineReader::Next(std::string_view& line)
{
    if (m_carried)
    {
        m_carry.clear();
        m_carried = false;
    }
    for (;;)
    {
        const std::size_t feed = m_piece.find('\n');
        if (feed != std::string_view::npos)
        {
            line = m_piece.substr(0, feed);
            m_piece.remove_prefix(feed + 1);
            break;
        }
        // The next read overwrites the buffer this piece points into, so the start of the line is
        // copied first.
        m_carry.append(m_piece);
        m_piece = m_ended ? std::string_view() : m_source.Next();
        if (m_piece.empty())
        {
            m_ended = true;
            if (m_carry.empty())
            {
                return false;
            }
            line = {};
            break;
        }
    }
    if (!m_carry.empty())
    {
        m_carry.append(line);
        line = m_carry;
        m_carried = true;
    }
    return true;
}
} // namespace Voxels
