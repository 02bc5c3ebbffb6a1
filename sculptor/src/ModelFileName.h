#pragma once
// A model's name as it may stand in a file name. A model file's name is outside input ("../x",
// "a/b"), so names pass through here before they become part of a path, and a saved or autosaved
// model never lands outside its folder. The model keeps its own name.
#include <string>

namespace Editor
{
// Made safe for a file name; an empty name stays empty, so an unnamed model is saved as
// ".lum_brk" rather than under a made-up name.
std::string ModelFileName(const std::string& modelName);
} // namespace Editor
