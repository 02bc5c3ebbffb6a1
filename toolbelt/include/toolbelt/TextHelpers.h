#pragma once
// Text comparison and narrowing shared by every library. Case folding maps only "a" to "z" onto
// "A" to "Z", whatever the locale, so file words compare alike everywhere. No state; any thread.
#include <common/Export.h>

#include <string>

namespace Vyko
{
VYKO_API bool CaseInsensitiveEqual(const std::string& left, const std::string& right);
// Folded bytes compared as signed 8-bit values; a proper prefix comes first.
VYKO_API bool CaseInsensitiveLess(const std::string& left, const std::string& right);
// One byte per character: codes below 256 keep their value, every other character is a blank.
VYKO_API std::string ToAsciiString(const std::wstring& text);
} // namespace Vyko
