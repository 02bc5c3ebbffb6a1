#pragma once
// UTF-8 text as wide text, one element per code point (wchar_t is 32 bits here). Each malformed
// sequence becomes one U+FFFD instead of failing. Any thread.
#include <common/Export.h>

#include <string>

namespace Window
{
// Throws Common::ApplicationErrorException "Failed to decode UTF-8 string: " + text when nothing
// decodes, which is only the case for an empty text.
VYKO_API std::wstring Utf8ToWide(const std::string& text);
} // namespace Window
