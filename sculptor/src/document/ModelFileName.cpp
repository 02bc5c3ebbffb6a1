#include "document/ModelFileName.h"

#include "document/ModelName.h"

#include <toolbelt/FileHelpers.h>
#include <toolbelt/Utf8.h>

#include <algorithm>

namespace Editor
{
namespace
{
// The longest file name, in bytes, that the file systems here take (NAME_MAX).
constexpr std::size_t LongestFileName = 255;

bool ContinuesACharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// Cut at a character's end, never inside one.
std::string Shortened(std::string name, std::size_t longest)
{
    if (name.size() <= longest)
    {
        return name;
    }
    std::size_t end = longest;
    while (end > 0 && ContinuesACharacter(name[end]))
    {
        --end;
    }
    name.resize(end);
    return name;
}
} // namespace

std::string ModelFileName(const std::string& modelName, const std::string& suffix)
{
    if (modelName.empty())
    {
        return suffix;
    }
    const std::string name = Vyko::EncodeUtf8(WideModelName(Vyko::SanitizeFileName(modelName)));
    return Shortened(name, LongestFileName - std::min(suffix.size(), LongestFileName)) + suffix;
}
} // namespace Editor
