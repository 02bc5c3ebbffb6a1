#pragma once
// What the voxel-file, image and layer readers raise when a file cannot be used. It is not a
// standard exception, so a handler for those does not swallow it: catch it by its own type.
#include <common/Export.h>

#include <string>
#include <utility>

namespace Voxels
{
class VYKO_API VoxelFileError
{
public:
    explicit VoxelFileError(std::string message) : m_message(std::move(message)) {}

    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};
} // namespace Voxels
