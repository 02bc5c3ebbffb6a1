#pragma once
// Replaces a file that users keep (a model, a voxel file, config.txt) so that it is never left
// half written: the new content goes to a fresh file beside the target, which then takes the
// target's place in one rename. A crash, a full disk or a failed write leaves the old file as it
// was. Logs nothing: the caller learns whether the file is in place and why not, and logs in its
// own words. Any thread, for different targets.
#include <common/Export.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace Vyko
{
struct AtomicWriteResult
{
    // True only when the new content is complete, on disk and in place under the target's name.
    bool inPlace = false;
    // Otherwise the step that failed and the system's reason ("cannot write ...: File too large").
    std::string reason;

    explicit operator bool() const noexcept { return inPlace; }
};

// Writes through fill into a uniquely named temporary file in the target's folder (so a large
// content is streamed, never held twice), then flushes, syncs, closes and checks it and renames
// it over the target. A symbolic link at the target is followed first, so the link keeps pointing
// at the new file. A target that exists and that this process may not write is refused, as an
// open for writing would refuse it. The new file keeps the old one's permission bits, and its
// owner and group where this process may give them; a file that did not exist gets 0666 less the
// umask. Other hard links to the old file keep the old content. On any failure the temporary
// file is removed. An exception from fill passes through after the same clean-up.
VYKO_API AtomicWriteResult WriteFileAtomically(const std::filesystem::path& target,
                                               const std::function<void(std::ostream&)>& fill);
} // namespace Vyko
