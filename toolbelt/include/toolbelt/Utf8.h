#pragma once
// UTF-8 text as wide text, one element per code point (wchar_t is 32 bits here), and back. Our own
// codec: the standard library's conversion follows the C locale and fails on the first non-ASCII
// byte. Any thread.
#include <common/Export.h>

#include <string>
#include <string_view>

namespace Vyko
{
// Each malformed sequence becomes one U+FFFD; never throws on bad input.
VYKO_API std::wstring DecodeUtf8(std::string_view text);
// Each element that is no Unicode scalar value (a surrogate, above U+10FFFF) becomes U+FFFD.
VYKO_API std::string EncodeUtf8(std::wstring_view text);
} // namespace Vyko
