#include "VoxelFileImpl.h"

#include <bedrock/MessageLog.h>
#include <common/FactoryChecks.h>

namespace Voxels
{
SVoxelFile* ManufactureVoxelFile()
{
    // Every call counts, a refused one too.
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Second instance of SVoxelFile!");
    Common::RequireService<Common::Log::SMessageLog>("Voxel File requires message log");
    return new VoxelFileImpl();
}
} // namespace Voxels
