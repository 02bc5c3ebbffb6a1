#pragma once
// The brick-model editor. Made once by the host, which owns it, activates it before the first
// frame, updates it every frame and deactivates it after the last. Main thread only.
#include <common/Export.h>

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
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SSculptor* ManufactureSculptor();
} // namespace Editor
