#pragma once
// Editing aids placed in the studio: the girder cage and the edit and solid backgrounds. Made
// once by the host, which owns it. Main thread only.
#include <common/Export.h>

namespace Tools
{
class VYKO_API SGizmos
{
public:
    virtual ~SGizmos() = default;
};

// One call per process; refuses a second call and a missing renderer with an application error.
VYKO_API SGizmos* ManufactureGizmos();
} // namespace Tools
