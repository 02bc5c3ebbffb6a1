#pragma once
// UTF-8 text as wide text, one element per code point (wchar_t is 32 bits here). Our own decoder:
// the standard library's conversion follows the C locale and fails on the first non-ASCII byte.
// Any thread.
#include <common/Export.h>

#include <string>
#include <string_view>

namespace Vyko
{
// Each malformed sequence becomes one U+FFFD; never throws on bad input.
VYKO_API std::wstring DecodeUtf8(std::string_view text);
} // namespace Vyko
