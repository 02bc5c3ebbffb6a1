/*
 * Converts between UTF-8 bytes and wide strings holding one code point per element. DecodeUtf8
 * keeps a small state: needed counts the continuation bytes still owed, codePoint gathers their
 * payload bits, and lower and upper bound the next byte. EncodeUtf8 writes one to four bytes per
 * element.
 */
#include <toolbelt/Utf8.h>

namespace Vyko
{
namespace
{
constexpr wchar_t replacementCharacter = 0xFFFD;
}

// Each maximal part of a sequence that could still have become valid is one malformed sequence:
// it gives one U+FFFD, and the byte that broke it starts over. Overlong forms, surrogates and
// code points above U+10FFFF are ruled out by narrowing the range of the second byte.
std::wstring DecodeUtf8(std::string_view text)
{
    std::wstring wide;
    wide.reserve(text.size());
    char32_t codePoint = 0;
    int needed = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    for (std::size_t index = 0; index < text.size();)
    {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (needed == 0)
        {
            ++index;
            if (byte <= 0x7F)
            {
                wide.push_back(static_cast<wchar_t>(byte));
            }
            else if (byte >= 0xC2 && byte <= 0xDF)
            {
                needed = 1;
                codePoint = byte & 0x1F;
            }
            else if (byte >= 0xE0 && byte <= 0xEF)
            {
                // Example: E0 80 80 fails at its second byte, which is below 0xA0, and yields
                // three U+FFFD, one for E0 and one for each stray 80.
                lower = byte == 0xE0 ? 0xA0 : 0x80;
                upper = byte == 0xED ? 0x9F : 0xBF;
                needed = 2;
                codePoint = byte & 0x0F;
            }
            else if (byte >= 0xF0 && byte <= 0xF4)
            {
                lower = byte == 0xF0 ? 0x90 : 0x80;
                upper = byte == 0xF4 ? 0x8F : 0xBF;
                needed = 3;
                codePoint = byte & 0x07;
            }
            else
            {
                wide.push_back(replacementCharacter);
            }
            continue;
        }
        // The offending byte is not consumed, so it is read again as a possible lead: C3 41 gives
        // U+FFFD, then 'A'.
        if (byte < lower || byte > upper)
        {
            wide.push_back(replacementCharacter);
            needed = 0;
            lower = 0x80;
            upper = 0xBF;
            continue;
        }
        ++index;
        lower = 0x80;
        upper = 0xBF;
        // Each continuation adds six bits; E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
        if (--needed == 0)
        {
            wide.push_back(static_cast<wchar_t>(codePoint));
        }
    }
    // A sequence cut off by the end of the input gives one U+FFFD, however many of its bytes
    // arrived.
    if (needed != 0)
    {
        wide.push_back(replacementCharacter);
    }
    return wide;
}

std::string EncodeUtf8(std::wstring_view text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t element : text)
    {
        auto codePoint = static_cast<char32_t>(element);
        // Values above U+10FFFF and surrogates have no UTF-8 form, so they are written as U+FFFD,
        // the bytes EF BF BD.
        if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        {
            codePoint = replacementCharacter;
        }
        if (codePoint <= 0x7F)
        {
            narrow.push_back(static_cast<char>(codePoint));
        }
        else if (codePoint <= 0x7FF)
        {
            narrow.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
            narrow.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
        else if (codePoint <= 0xFFFF)
        {
            narrow.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
            narrow.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
        else
        {
            // Only 0x10000–0x10FFFF reach here, so the lead byte stays within F0–F4.
            narrow.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
            narrow.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
            narrow.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    }
    return narrow;
}
} // namespace Vyko
