#pragma once
// What the voxel tests share: a container's contents as a comparable list, and making one.
#include "VoxelsContainerImpl.h"

#include <testsupport/Printers.h>

#include <boost/intrusive_ptr.hpp>
#include <utility>
#include <vector>

namespace Voxels::Testing
{
using Contents = std::vector<std::pair<Position, Common::Rgb>>;

inline Contents ContentsOf(const IVoxelsContainer& container)
{
    const auto [begin, end] = container.Voxels();
    return {begin, end};
}

inline boost::intrusive_ptr<IVoxelsContainer> ContainerOf(const Contents& contents)
{
    boost::intrusive_ptr<IVoxelsContainer> container(new VoxelsContainerImpl());
    for (const auto& [position, color] : contents)
    {
        container->SetColor(position, color);
    }
    return container;
}
} // namespace Voxels::Testing
