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
    // The program ends without the user's answer (a termination signal, a lost window, an error on
    // its way out): unsaved changes are kept now as the shut-down copy, and nothing is asked from
    // here on; Deactivate still follows. Called as the end begins, also from inside a dialog's
    // loop, where a No the user gave before that dialog still holds; called again, it keeps only
    // a state of the model not kept yet. Never throws, and calls no window operation, so it may
    // run where the window system cannot be called.
    virtual void EndWithoutAnswer() = 0;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SSculptor* ManufactureSculptor();
} // namespace Editor
