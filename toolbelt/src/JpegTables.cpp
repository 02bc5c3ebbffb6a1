#include "JpegTables.h"

#include <cstdint>

namespace Vyko
{
namespace
{
constexpr unsigned Fill = 0xFF;
constexpr unsigned StartOfImage = 0xD8;
constexpr unsigned EndOfImage = 0xD9;
constexpr unsigned StartOfScan = 0xDA;
constexpr unsigned HuffmanTables = 0xC4;
constexpr unsigned CodesPerTable = 256;

bool IsRestart(unsigned marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The bytes of the file; past its end, zeros, as the decoder reads them.
class Bytes
{
public:
    explicit Bytes(std::FILE* file) : m_file(file) {}

    bool AtEnd() const { return m_end; }

    unsigned Next()
    {
        const int byte = getc_unlocked(m_file);
        if (byte == EOF)
        {
            m_end = true;
            return 0;
        }
        return static_cast<unsigned>(byte);
    }

    unsigned Word()
    {
        const unsigned high = Next();
        return high << 8 | Next();
    }

    void Skip(long count)
    {
        if (count > 0 && std::fseek(m_file, count, SEEK_CUR) != 0)
        {
            m_end = true;
        }
    }

private:
    std::FILE* m_file;
    bool m_end = false;
};

// The first byte after a run of fill bytes.
unsigned AfterFill(Bytes& bytes)
{
    unsigned byte = 0;
    do
    {
        byte = bytes.Next();
    } while (byte == Fill && !bytes.AtEnd());
    return byte;
}

// The marker at the file's next 0xFF. Nothing before the file ends.
bool NextMarker(Bytes& bytes, unsigned& marker)
{
    while (bytes.Next() != Fill)
    {
        if (bytes.AtEnd())
        {
            return false;
        }
    }
    marker = AfterFill(bytes);
    return !bytes.AtEnd();
}

// The marker that ends the coded data of a scan: a stuffed zero and restart markers belong to the
// data.
bool MarkerAfterCodedData(Bytes& bytes, unsigned& marker)
{
    while (NextMarker(bytes, marker))
    {
        if (marker != 0 && !IsRestart(marker))
        {
            return true;
        }
    }
    return false;
}

// The tables of one segment, as the decoder reads them: a class and number byte, sixteen counts
// of codes by length, then the codes.
bool TablesFit(Bytes& bytes, unsigned length)
{
    long remaining = static_cast<long>(length) - 2;
    while (remaining > 0 && !bytes.AtEnd())
    {
        bytes.Next();
        unsigned codes = 0;
        for (int count = 0; count < 16; ++count)
        {
            codes += bytes.Next();
        }
        if (codes > CodesPerTable)
        {
            return false;
        }
        bytes.Skip(codes);
        remaining -= 17 + static_cast<long>(codes);
    }
    return true;
}
} // namespace

bool JpegTablesFit(std::FILE* file)
{
    std::rewind(file);
    Bytes bytes(file);
    // The decoder takes a file for a JPEG when it starts with 0xFF, fill bytes and a start of
    // image.
    if (bytes.Next() != Fill || AfterFill(bytes) != StartOfImage)
    {
        return true;
    }
    unsigned marker = 0;
    bool pending = false;
    for (;;)
    {
        if (!pending && !NextMarker(bytes, marker))
        {
            return true;
        }
        pending = false;
        if (marker == EndOfImage)
        {
            // The decoder reads nothing after it.
            return true;
        }
        if (marker == 0 || marker == 0x01 || marker == StartOfImage || IsRestart(marker))
        {
            // Markers without a length.
            continue;
        }
        const unsigned length = bytes.Word();
        if (bytes.AtEnd())
        {
            return true;
        }
        if (marker == HuffmanTables)
        {
            if (!TablesFit(bytes, length))
            {
                return false;
            }
            continue;
        }
        bytes.Skip(static_cast<long>(length) - 2);
        if (marker == StartOfScan)
        {
            if (!MarkerAfterCodedData(bytes, marker))
            {
                return true;
            }
            pending = true;
        }
    }
}
} // namespace Vyko
