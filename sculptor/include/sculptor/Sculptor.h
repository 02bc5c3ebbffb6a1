#pragma once
// The brick-model editor. Made once by the host, which owns it, activates it before the first
// frame, updates it every frame and deactivates it after the last. Main thread only.
#include <common/Export.h>

namespace Vyko
{
class SharedPath;
}

namespace Editor
{
class VYKO_API SSculptor
{
public:
    // The first service the host releases.
    virtual ~SSculptor() = default;

    virtual void Activate() = 0;
    virtual void Update() = 0;
    // Never throws; safe to call twice.
    virtual void Deactivate() = 0;
    // Kept for the engine self test, which calls it; it has nothing to check in the editor.
    virtual void SelfTest() = 0;
    // Opens a brick-model, voxel, layer or image file as the document, after asking about unsaved
    // changes; a file that cannot be read keeps the current document.
    virtual void OpenDocument(const Vyko::SharedPath& path) = 0;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SSculptor* ManufactureSculptor();
} // namespace Editor
