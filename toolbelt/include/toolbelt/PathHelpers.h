#pragma once
// Slash-separated key paths ("Window/Resolution", "Editor/Autosave/PeriodSeconds") and numbered
// keys ("Icon12"). Plain text operations with no state; any thread.
#include <common/Export.h>

#include <string>
#include <utility>
#include <vector>

namespace Vyko
{
// Split at every "/"; empty elements stay, so ElementsToPath gives the same text back.
VYKO_API std::vector<std::string> PathToElements(const std::string& path);
VYKO_API std::string ElementsToPath(const std::vector<std::string>& elements);

// A trailing decimal number split off: "Icon12" gives "Icon" and 12. No number, or a number that
// is 0, leaves the text whole with 0. A number above 2147483647 raises std::out_of_range.
VYKO_API std::pair<std::string, unsigned int> KeyAndNumber(const std::string& key);

// Returns the first element and leaves the rest (without its "/") in path.
VYKO_API std::string NibbleFirst(std::string& path);
// Returns key and removes it with its "/" from path when path starts with that whole element;
// otherwise returns an empty text and leaves path alone.
VYKO_API std::string NibbleKey(const std::string& key, std::string& path);
// Whether the first element of text is exactly key.
VYKO_API bool KeyAtStart(const std::string& key, const std::string& text);
} // namespace Vyko
