#pragma once
// Whether two paths name one place on disk, however each is written (relative or absolute,
// through links): the editor must know when a save lands on a file it already holds, such as
// its own model file or a queued autosave copy. Any thread.
#include <filesystem>

namespace Editor
{
// The same file, or, where nothing stands yet, the same absolute name once the links among its
// folders are followed. Never throws.
bool SamePlace(const std::filesystem::path& one, const std::filesystem::path& other);
} // namespace Editor
