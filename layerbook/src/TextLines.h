#pragma once
// Line by line through a text held in memory or a file read in pieces, for the voxel and layer
// file readers. Memory follows the longest line, never the file.
#include <toolbelt/SharedPath.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Voxels
{
// Hands out a text in pieces; an empty piece ends it.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual std::string_view Next() = 0;
};

class TextSource final : public ByteSource
{
public:
    explicit TextSource(std::string_view text) : m_text(text) {}

    std::string_view Next() override;

private:
    std::string_view m_text;
};

// Opened is false for a path that is no readable regular file (a folder, a pipe, a device) or gives
// a read error before the first byte. A later read error ends the text, and the reader reports
// where it stopped.
class FileSource final : public ByteSource
{
public:
    explicit FileSource(const Vyko::SharedPath& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool Opened() const { return m_file >= 0; }
    std::string_view Next() override;

private:
    long ReadSome();
    void Close();

    int m_file = -1;
    std::vector<char> m_buffer;
    std::optional<std::size_t> m_firstPiece;
};

class LineReader
{
public:
    explicit LineReader(ByteSource& source) : m_source(source) {}

    // The next line without its line feed, valid until the next call; false at the end of the text.
    bool Next(std::string_view& line);

private:
    ByteSource& m_source;
    std::string_view m_piece;
    // The start of a line that runs on into the next piece.
    std::string m_carry;
    bool m_carried = false;
    bool m_ended = false;
};
} // namespace Voxels
