#include "Utf8.h"

#include <cstdint>

namespace Vyko::Detail
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

struct Lead
{
    std::size_t length;   // bytes in the whole sequence
    char32_t bits;        // payload of the lead byte
    char32_t smallest;    // below this the sequence is overlong
};

// Lengths 2 to 4; a zero length marks a byte that cannot start a sequence.
Lead LeadOf(std::uint8_t byte)
{
    if ((byte & 0xE0) == 0xC0)
    {
        return {2, char32_t(byte & 0x1F), 0x80};
    }
    if ((byte & 0xF0) == 0xE0)
    {
        return {3, char32_t(byte & 0x0F), 0x800};
    }
    if ((byte & 0xF8) == 0xF0)
    {
        return {4, char32_t(byte & 0x07), 0x10000};
    }
    return {0, 0, 0};
}
} // namespace

std::wstring DecodeUtf8(std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80)
        {
            wide += static_cast<wchar_t>(byte);
            ++i;
            continue;
        }
        const Lead lead = LeadOf(byte);
        char32_t code = lead.bits;
        std::size_t taken = 1;
        while (lead.length != 0 && taken < lead.length && i + taken < text.size() &&
               (static_cast<std::uint8_t>(text[i + taken]) & 0xC0) == 0x80)
        {
            code = (code << 6) | (static_cast<std::uint8_t>(text[i + taken]) & 0x3F);
            ++taken;
        }
        const bool wellFormed = lead.length != 0 && taken == lead.length && code >= lead.smallest && code <= 0x10FFFF &&
                                !(code >= 0xD800 && code <= 0xDFFF);
        wide += static_cast<wchar_t>(wellFormed ? code : Replacement);
        i += wellFormed ? taken : 1;
    }
    return wide;
}
} // namespace Vyko::Detail
