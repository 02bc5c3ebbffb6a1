#pragma once
// Reads brick-model files into models and writes models into files. Made once by the host, which
// owns it. Main thread only.
#include <common/Export.h>

namespace Brick
{
class VYKO_API SModelFile
{
public:
    virtual ~SModelFile() = default;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SModelFile* ManufactureModelFile();
} // namespace Brick
