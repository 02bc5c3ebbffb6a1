#pragma once
// A model's name as it may stand in a file name. A model file's name is outside input ("../x",
// "a/b"), so names pass through here before they become part of a path, and a saved or autosaved
// model never lands outside its folder. The model keeps its own name.
#include <string>

namespace Editor
{
// The whole file name: the model's name made safe, then suffix. The name holds one character
// per byte (as the new-model dialog narrows it) and is written in UTF-8, the file system's
// encoding here; it is shortened at a character's end where the whole name would pass the file
// system's limit. An empty name stays empty, so an unnamed model is saved as ".lum_brk" rather
// than under a made-up name.
std::string ModelFileName(const std::string& modelName, const std::string& suffix);
} // namespace Editor
