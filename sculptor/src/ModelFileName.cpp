/*
 * An empty name skips SanitizeFileName and stays empty.
 */
#include "ModelFileName.h"

#include <toolbelt/FileHelpers.h>

namespace Editor
{
std::string ModelFileName(const std::string& modelName)
{
    return modelName.empty() ? std::string() : Vyko::SanitizeFileName(modelName);
}
} // namespace Editor
