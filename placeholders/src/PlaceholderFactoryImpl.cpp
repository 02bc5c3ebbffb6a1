/*
 * Keeps every built mesh except the industry, so repeated requests get the same mesh. Zone blocks
 * sit in a map keyed by level and zoning, the grey block and the tree each in one slot filled on
 * first use, and buildings per colour in a BuildingSet with one slot per building. The industry is
 * rebuilt at every call straight from the builders, so moving its parts never touches a kept mesh.
 */
#include "PlaceholderFactoryImpl.h"

#include "Buildings.h"
#include "Primitives.h"
#include "ZoneBlocks.h"

namespace Placeholders
{
namespace
{
// Builds into the slot on the first call only; every later call returns the same mesh.
Mesh Kept(Mesh& slot, Mesh (*build)())
{
    if (!slot)
    {
        slot = build();
    }
    return slot;
}

// Moves the whole part by offset and appends it to the composite.
void AppendMoved(const Mesh& composite, const Mesh& part, const Vector& offset)
{
    auto& factory = PrimitivesFactory();
    factory.TranslateAll(offset, part);
    factory.ApplyAll(part);
    composite->Append(part);
}
} // namespace

Mesh PlaceholderFactoryImpl::GetZonePlaceholder(Zoning zoning, SizeLevel level)
{
    const ZoneKey key{level, zoning};
    const auto found = m_zoneBlocks.find(key);
    if (found != m_zoneBlocks.end())
    {
        // A hit returns the kept block, shared with every earlier caller.
        return found->second;
    }
    // On a miss the block is built first and only then stored, so the map holds only finished
    // blocks.
    Mesh block = BuildZonePlaceholder(key);
    m_zoneBlocks.emplace(key, block);
    return block;
}

Mesh PlaceholderFactoryImpl::GetGreyPlaceholder()
{
    return Kept(m_greyBlock, &BuildGreyPlaceholder);
}

Mesh PlaceholderFactoryImpl::GetTreePlaceholder()
{
    return Kept(m_tree, &BuildTree);
}

Mesh PlaceholderFactoryImpl::GetInputWarehouse(const Common::Rgb& color)
{
    return GetBuilding(color, &BuildingSet::m_inputWarehouse, &BuildInputWarehouse);
}

Mesh PlaceholderFactoryImpl::GetOutputWarehouse(const Common::Rgb& color)
{
    return GetBuilding(color, &BuildingSet::m_outputWarehouse, &BuildOutputWarehouse);
}

Mesh PlaceholderFactoryImpl::GetProcessor(const Common::Rgb& color)
{
    return GetBuilding(color, &BuildingSet::m_processor, &BuildProcessor);
}

Mesh PlaceholderFactoryImpl::GetBuilding(const Common::Rgb& color, Mesh BuildingSet::*slot,
                                         Mesh (*build)(const Common::Rgb&))
{
    // operator[] adds an empty set the first time a colour is seen. The member pointer then picks
    // one slot, so the three buildings of a colour are built independently as each is first asked
    // for.
    Mesh& building = m_buildings[color].*slot;
    if (!building)
    {
        building = build(color);
    }
    return building;
}

Mesh PlaceholderFactoryImpl::GetIndustryPlaceholder()
{
    // Built afresh from the builders; the caches neither give nor take anything.
    Mesh industry = PrimitivesFactory().CreateEmpty();
    // The offsets are whole tiles along z: the tree goes at 4, the input warehouse at 1 and the
    // output warehouse at 2. The processor stays unmoved on tile 0. Moving the parts themselves is
    // harmless because each one is new.
    AppendMoved(industry, BuildTree(), {0.0f, 0.0f, 4.0f});
    AppendMoved(industry, BuildInputWarehouse({172, 50, 50}), {0.0f, 0.0f, 1.0f});
    AppendMoved(industry, BuildOutputWarehouse({172, 55, 55}), {0.0f, 0.0f, 2.0f});
    industry->Append(BuildProcessor({175, 52, 52}));
    // One column per zoning right of the industry, size levels rising along z.
    for (std::int32_t zoning = 0; zoning < 5; ++zoning)
    {
        float z = 0.0f;
        for (std::int32_t level = 0; level < 5; ++level)
        {
            const ZoneKey key{static_cast<SizeLevel>(level), static_cast<Zoning>(zoning)};
            // The block for zoning n sits in column x = n + 1, at z equal to its level, from 0 to
            // 4; z starts again from 0 for each zoning.
            AppendMoved(industry, BuildZonePlaceholder(key), {static_cast<float>(zoning + 1), 0.0f, z});
            z += 1.0f;
        }
    }
    return industry;
}
} // namespace Placeholders
