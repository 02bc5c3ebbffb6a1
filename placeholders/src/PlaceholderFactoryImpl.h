#pragma once
#include "ZoneTables.h"

#include <placeholders/PlaceholderFactory.h>

#include <map>

namespace Placeholders
{
// The buildings of one colour, each built on its first request.
struct BuildingSet
{
    Mesh m_inputWarehouse;
    Mesh m_outputWarehouse;
    Mesh m_processor;
};

class PlaceholderFactoryImpl final : public SPlaceholderFactory
{
public:
    Mesh GetZonePlaceholder(Zoning zoning, SizeLevel level) override;
    Mesh GetGreyPlaceholder() override;
    Mesh GetTreePlaceholder() override;
    Mesh GetInputWarehouse(const Common::Rgb& color) override;
    Mesh GetOutputWarehouse(const Common::Rgb& color) override;
    Mesh GetProcessor(const Common::Rgb& color) override;
    Mesh GetIndustryPlaceholder() override;

private:
    // Failed builds store nothing, but a colour's entry stays once it was asked for.
    Mesh GetBuilding(const Common::Rgb& color, Mesh BuildingSet::*slot, Mesh (*build)(const Common::Rgb&));

    std::map<ZoneKey, Mesh> m_zoneBlocks;
    std::map<Common::Rgb, BuildingSet, PackedColorOrder> m_buildings;
    Mesh m_greyBlock;
    Mesh m_tree;
};
} // namespace Placeholders
