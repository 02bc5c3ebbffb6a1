/*
 * Compares strings while ignoring ASCII letter case, and narrows wide text to one byte per
 * element. Only a–z fold, to upper case, and folded bytes compare as signed char, so in
 * CaseInsensitiveLess any byte above 0x7F orders before all ASCII.
 */
#include <toolbelt/TextHelpers.h>

#include <algorithm>
#include <cstdint>

namespace Vyko
{
namespace
{
signed char Folded(char c)
{
    const auto folded = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return static_cast<signed char>(folded);
}
} // namespace

bool CaseInsensitiveEqual(const std::string& left, const std::string& right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char l, char r) { return Folded(l) == Folded(r); });
}

bool CaseInsensitiveLess(const std::string& left, const std::string& right)
{
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char l, char r) { return Folded(l) < Folded(r); });
}

std::string ToAsciiString(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t c : text)
    {
        const auto code = static_cast<std::uint32_t>(c);
        // Values 0–255 keep their byte value; any larger value becomes a space.
        narrow += code < 256 ? static_cast<char>(code) : ' ';
    }
    return narrow;
}
} // namespace Vyko
