#pragma once
// The model service: brick models, bricks and their cached meshes. Made once by the host, which
// owns it. Main thread only.
#include <common/Export.h>

namespace Model
{
class VYKO_API SBlueprint
{
public:
    virtual ~SBlueprint() = default;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SBlueprint* ManufactureBlueprint();
} // namespace Model
