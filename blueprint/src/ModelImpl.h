#pragma once
#include "CellOccupancy.h"

#include <blueprint/Model.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Model
{
class ModelImpl final : public IModel
{
public:
    ModelImpl(std::string name, const Cell& size);

    void PlaceBrick(const Cell& position, const boost::intrusive_ptr<IBrick>& brick) override;
    void RemoveBrick(const Cell& position) override;
    void RemoveBricks(std::span<const Cell> positions) override;
    IBrick* BrickAt(const Cell& position) override;
    const BrickList& Bricks() override;
    std::uint64_t GetVersion() const override { return m_version; }
    std::uint64_t Touch() override;
    void SetVersion(std::uint64_t version) override { m_version = version; }
    std::uint64_t GetRevision() const override { return m_revision; }
    void SetName(const std::string& name) override;
    std::string GetName() const override { return m_name; }
    void SetSize(const Cell& size) override;
    Cell GetSize() const override;
    Common::AlignedBox<int> GetBox() const override { return m_box; }
    const SpatialIndex* GetSpatialIndex() const override { return &m_index; }
    void SetEffect(Sfx::EffectKind kind, unsigned short magnitude) override;
    void RemoveEffect(Sfx::EffectKind kind) override;
    void ClearEffects() override;
    void SetSpriteSizesOverride(const std::optional<SpriteSizesOverride>& sizes) override;
    std::optional<SpriteSizesOverride> GetSpriteSizesOverride() const override { return m_spriteSizes; }

private:
    using Box = Common::AlignedBox<int>;
    using Entry = CellOccupancy::Entry;

    // The brick's entry as the model filed it; nothing for a brick the model does not hold.
    std::optional<Entry> EntryOf(IBrick* brick) const;
    // Takes the bricks out of the list, the index and the occupancy, one after another as single
    // removals would (each clearing the enclosed bit of the bricks still beside it), but with one
    // pass over the index's buckets; stamps the version. Pending tests run first. An entry whose
    // brick an earlier one took out already is passed over.
    void Remove(std::span<const Entry> entries);
    // Leaves a gap in each brick's place, found by its number, so that the others keep their
    // places and their order.
    void EraseFromList(std::span<const Entry> entries);
    // Closes the gaps, keeping placement order.
    void Compact();
    void RunPendingTests();
    // Every cell just outside the box is covered by a cube.
    bool EnclosedByCubes(const Box& box) const;
    void Stamp();

    std::map<Sfx::EffectKind, unsigned short> m_effects;
    // Placement order, with a null where a brick left since the last Compact.
    BrickList m_bricks;
    // Beside each place of m_bricks, the number its brick was given when placed: ascending, so
    // that a brick's place is found by bisection. The occupancy files each brick with its number.
    std::vector<std::uint64_t> m_orders;
    // The next brick's number. Placing a brick every microsecond, a model would take nine years
    // to reach the 2^48 the occupancy holds.
    std::uint64_t m_nextOrder = 0;
    std::size_t m_gaps = 0;
    std::uint64_t m_version = 0;
    std::uint64_t m_revision;
    std::string m_name;
    Box m_box;
    std::optional<SpriteSizesOverride> m_spriteSizes;
    SpatialIndex m_index{1.0f};
    CellOccupancy m_occupancy;
    // Minimum corners of bricks placed since the last enclosure tests, in any order and with
    // repeats; the tests take them ascending by z, y, x.
    std::vector<Cell> m_pending;
};
} // namespace Model
