#pragma once
// A notice (message box kind 0) through the outside window library: it waits for the user's OK
// before it returns. Main thread only.
#include <string>

namespace Editor
{
// A line feed ends a line.
void ShowNotice(const std::wstring& text);
// The same for UTF-8 text.
void ShowNotice(const std::string& text);
} // namespace Editor
