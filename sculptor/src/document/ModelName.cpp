/*
 * Widens a model name byte by byte into a wide string, one character each.
 */
#include "document/ModelName.h"

namespace Editor
{
std::wstring WideModelName(const std::string& name)
{
    std::wstring wide;
    wide.reserve(name.size());
    for (const char byte : name)
    {
        // Going through unsigned char first makes byte 0xE9 become 233, not a negative code.
        wide += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    return wide;
}
} // namespace Editor
