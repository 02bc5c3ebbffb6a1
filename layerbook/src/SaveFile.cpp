/*
 * Writes a file through the atomic writer, which fills a stream via the caller's callback, and on
 * failure logs two errors: the path not saved, then the writer's reason.
 */
#include "SaveFile.h"

#include <bedrock/MessageLog.h>
#include <toolbelt/AtomicWrite.h>
#include <toolbelt/Singleton.h>

namespace Voxels
{
bool SaveFile(const Vyko::SharedPath& path, const std::function<void(std::ostream&)>& fill)
{
    const Vyko::AtomicWriteResult written = Vyko::WriteFileAtomically(path.Path(), fill);
    if (!written)
    {
        LogSaveFailure(path, written.reason);
    }
    return written.inPlace;
}

void LogSaveFailure(const Vyko::SharedPath& path, const std::string& reason)
{
    auto* log = Vyko::Singleton<Common::Log::SMessageLog>::Instance();
    log->Error("Failed to save file " + path.String());
    log->Error(reason);
}
} // namespace Voxels
