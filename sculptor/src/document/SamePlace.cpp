/*
 * Compares two paths first as files on disk, then by their resolved names.
 */
#include "document/SamePlace.h"

#include <system_error>

namespace Editor
{
bool SamePlace(const std::filesystem::path& one, const std::filesystem::path& other)
{
    std::error_code error;
    // equivalent fails when either file is missing; that error is ignored, and the name comparison
    // below decides.
    if (std::filesystem::equivalent(one, other, error))
    {
        return true;
    }
    std::error_code oneError;
    std::error_code otherError;
    const auto oneName = std::filesystem::weakly_canonical(one, oneError);
    const auto otherName = std::filesystem::weakly_canonical(other, otherError);
    // A failure to resolve either name counts as different places.
    return !oneError && !otherError && oneName == otherName;
}
} // namespace Editor
