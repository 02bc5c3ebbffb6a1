#pragma once
// A named box of grid cells holding bricks that never overlap, in placement order and in a
// spatial index, with a version stamped at every structural change, effects that every brick
// placed later receives, and an optional sprite-size override. Made by the model service and
// reference counted; the editor, the file reader and the importers hold models. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/SpatialIndex.h>
#include <blueprint/SpriteSizesOverride.h>

#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <common/Export.h>
#include <flourish/EffectKind.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Model
{
class VYKO_API IModel : public Vyko::Intrudable
{
public:
    // Cells and sizes.
    using Cell = Vyko::three_dimensional_coordinate<unsigned short>;
    using BrickList = std::vector<boost::intrusive_ptr<IBrick>>;

    // Moves the brick to the cell (taking it out first when the model holds it already). A brick
    // that then sticks out of the model box stays out; otherwise every brick it overlaps is
    // removed, it is appended and indexed, the version is stamped, it receives the model's
    // effects and waits for its enclosure test.
    virtual void PlaceBrick(const Cell& position, const boost::intrusive_ptr<IBrick>& brick) = 0;
    // Removes the brick covering the cell, if any, and stamps the version; its neighbours are no
    // longer enclosed.
    virtual void RemoveBrick(const Cell& position) = 0;
    // RemoveBrick for each cell, with one pass over the spatial index for all of them: taking a
    // selection of many thousand bricks out one by one moves each of its index buckets as often.
    // A brick covering several of the cells goes once; cells without a brick are passed over.
    virtual void RemoveBricks(std::span<const Cell> positions) = 0;
    // The brick covering the cell, or null; the model keeps ownership.
    virtual IBrick* BrickAt(const Cell& position) = 0;
    // In placement order, with the enclosed bits up to date.
    virtual const BrickList& Bricks() = 0;
    virtual std::uint64_t GetVersion() const = 0;
    // Stamps the version with the time provider's clock (microseconds) and returns it.
    virtual std::uint64_t Touch() = 0;
    virtual void SetVersion(std::uint64_t version) = 0;
    // Moves on at every stamp of the version, also when the clock has not, and no two models ever
    // share a value: unlike the version (a clock time, which two edits in one tick share, and which
    // SetVersion may set back) it tells for certain whether anything changed since it was read.
    virtual std::uint64_t GetRevision() const = 0;
    // Stamps the version.
    virtual void SetName(const std::string& name) = 0;
    virtual std::string GetName() const = 0;
    // The box becomes (0, 0, 0) to size − 1; bricks no longer inside it are removed.
    virtual void SetSize(const Cell& size) = 0;
    virtual Cell GetSize() const = 0;
    virtual Common::AlignedBox<int> GetBox() const = 0;
    // Read directly by the editor's hover and selection queries.
    virtual const SpatialIndex* GetSpatialIndex() const = 0;
    // Reaches every brick; a magnitude of 0 is not kept for bricks placed later. Effect changes
    // do not stamp the version.
    virtual void SetEffect(Sfx::EffectKind kind, unsigned short magnitude) = 0;
    virtual void RemoveEffect(Sfx::EffectKind kind) = 0;
    virtual void ClearEffects() = 0;
    // Stamps the version when the override changes, and always when it is cleared.
    virtual void SetSpriteSizesOverride(const std::optional<SpriteSizesOverride>& sizes) = 0;
    virtual std::optional<SpriteSizesOverride> GetSpriteSizesOverride() const = 0;
};
} // namespace Model
