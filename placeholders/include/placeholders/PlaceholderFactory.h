#pragma once
// Simple models for world objects that have no model yet: zone blocks, a grey block, a tree, the
// three buildings of an industry in any colour and a whole industry. Every mesh comes from the
// registered primitives factory. The host owns the one factory; calls must not overlap.
//
// Everything but the industry is built once and kept: callers asking for the same block,
// building colour, grey block or tree share one mesh, so they must not change it.
#include <common/Export.h>
#include <common/Rgb.h>
#include <primitives/Mesh.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Placeholders
{
// Every value outside Rural to Business counts as Rural.
enum class Zoning : std::int32_t
{
    Rural = 0,
    Residential = 1,
    Industrial = 2,
    Commercial = 3,
    Business = 4,
};

// A level outside Minor to Major gives an unturned block of the zoning's own colour and height.
enum class SizeLevel : std::int32_t
{
    Minor = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
    Major = 4,
};

using Mesh = boost::intrusive_ptr<Primitives::IMesh>;

class VYKO_API SPlaceholderFactory
{
public:
    virtual ~SPlaceholderFactory() = default;

    // A block in a unit tile, coloured by zoning and size, taller and brighter with size.
    virtual Mesh GetZonePlaceholder(Zoning zoning, SizeLevel level) = 0;
    virtual Mesh GetGreyPlaceholder() = 0;
    virtual Mesh GetTreePlaceholder() = 0;
    // The buildings lie inside the unit tile's inner 14/16 on x and z; roofs stay grey.
    virtual Mesh GetInputWarehouse(const Common::Rgb& color) = 0;
    virtual Mesh GetOutputWarehouse(const Common::Rgb& color) = 0;
    virtual Mesh GetProcessor(const Common::Rgb& color) = 0;
    // A new composite at every call, nothing kept: the processor, input and output warehouses
    // and the tree on tiles 0 to 4 along z, and one column of every zone block per zoning to
    // their right.
    virtual Mesh GetIndustryPlaceholder() = 0;
};

// Needs the primitives factory and the almanac registered. One call per process: a later call
// throws Common::ApplicationErrorException, also after a call that failed. The caller owns the
// result.
VYKO_API SPlaceholderFactory* ManufacturePlaceholderFactory();
} // namespace Placeholders
