#pragma once
// Paths are UTF-8 byte strings here and wide text holds one code point per element; the standard
// library's conversion follows the C locale and fails on the first non-ASCII byte.
#include <string>
#include <string_view>

namespace Vyko::Detail
{
// Every byte that does not start a well-formed sequence becomes U+FFFD.
std::wstring DecodeUtf8(std::string_view text);
} // namespace Vyko::Detail
