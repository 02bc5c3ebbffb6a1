/*
 * Holds a model's bricks in three forms, which every placement and removal keeps in step: a list
 * in placement order with a matching ascending list of order numbers, the spatial index, and the
 * cell occupancy. Placing a brick removes whatever it overlaps and queues an enclosure test at its
 * position. Queued tests run before BrickAt, Bricks and every removal. Removing a brick takes it
 * out of the index and occupancy, clears the Enclosed flag of bricks touching its faces, then
 * empties its list slot; the empty slots are squeezed out later. Every change is stamped with a
 * time version and a process-wide revision.
 */
#include "ModelImpl.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <execution>
#include <functional>
#include <span>
#include <utility>

namespace Model
{
namespace
{
using Box = Common::AlignedBox<int>;

// The one-cell-thick slabs just outside each face: -x, -y, -z, +x, +y, +z.
std::array<Box, 6> FaceSlabs(const Box& box)
{
    const auto& [min, max] = box;
    return {{
        {{min.m_x - 1, min.m_y, min.m_z}, {min.m_x - 1, max.m_y, max.m_z}},
        {{min.m_x, min.m_y - 1, min.m_z}, {max.m_x, min.m_y - 1, max.m_z}},
        {{min.m_x, min.m_y, min.m_z - 1}, {max.m_x, max.m_y, min.m_z - 1}},
        {{max.m_x + 1, min.m_y, min.m_z}, {max.m_x + 1, max.m_y, max.m_z}},
        {{min.m_x, max.m_y + 1, min.m_z}, {max.m_x, max.m_y + 1, max.m_z}},
        {{min.m_x, min.m_y, max.m_z + 1}, {max.m_x, max.m_y, max.m_z + 1}},
    }};
}

// Cells of the part the two boxes share; 0 when they share none.
std::int64_t SharedVolume(const Box& a, const Box& b)
{
    // Computed in 64 bits: x 0–3 and x 2–5 share 3 − 2 + 1 = 2 cells.
    const auto extent = [](int minA, int maxA, int minB, int maxB) {
        return std::max<std::int64_t>(std::int64_t{std::min(maxA, maxB)} - std::max(minA, minB) + 1, 0);
    };
    return extent(a.m_min.m_x, a.m_max.m_x, b.m_min.m_x, b.m_max.m_x) *
           extent(a.m_min.m_y, a.m_max.m_y, b.m_min.m_y, b.m_max.m_y) *
           extent(a.m_min.m_z, a.m_max.m_z, b.m_min.m_z, b.m_max.m_z);
}

CellOccupancy::Cell ToCell(const IModel::Cell& cell)
{
    return {cell.m_x, cell.m_y, cell.m_z};
}

bool ZyxLess(const IModel::Cell& a, const IModel::Cell& b)
{
    // Orders cells by z, then y, then x, so equal cells sit together for std::unique.
    return std::tie(a.m_z, a.m_y, a.m_x) < std::tie(b.m_z, b.m_y, b.m_x);
}

// One sequence for every model, so a model made where another was freed never repeats a revision
// a holder of the old one has read.
std::uint64_t NextRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
} // namespace

// The box runs from 0 to size less 1 on each axis, and a new model takes a fresh revision.
ModelImpl::ModelImpl(std::string name, const Cell& size)
    : m_revision(NextRevision()), m_name(std::move(name)), m_box{{0, 0, 0}, {size.m_x - 1, size.m_y - 1, size.m_z - 1}}
{
}

void ModelImpl::PlaceBrick(const Cell& position, const boost::intrusive_ptr<IBrick>& brick)
{
    // The caller's pointer may be an entry of the list that the removals below shorten.
    const boost::intrusive_ptr<IBrick> placed = brick;
    // A brick held already is moved, so the list never holds it twice.
    if (const auto held = EntryOf(placed.get()))
    {
        Remove(std::span(&*held, 1));
    }

    placed->SetPosition(position);
    const Box box = placed->GetBox();
    // A brick that does not fit is left out of the model, even one held before this call, though
    // its position has already changed.
    if (!m_box.Contains(box))
    {
        return;
    }

    std::vector<Entry> overlapped;
    // Every brick meeting the new box is taken out.
    m_occupancy.ForEachTouching(box, [&overlapped](const Entry& entry) {
        overlapped.push_back(entry);
        return true;
    });
    if (!overlapped.empty())
    {
        std::sort(overlapped.begin(), overlapped.end(),
                  [](const Entry& a, const Entry& b) { return std::less<IBrick*>()(a.m_brick, b.m_brick); });
        Remove(overlapped);
    }

    // Orders only grow, so m_orders stays ascending, which EraseFromList's searches rely on.
    m_bricks.push_back(placed);
    m_orders.push_back(m_nextOrder);
    // The index gets the box's outer corners, min to max + 1: a one-cell brick at 0 spans 0 to 1.
    m_index.Insert(placed.get(), {{static_cast<float>(box.m_min.m_x), static_cast<float>(box.m_min.m_y),
                                   static_cast<float>(box.m_min.m_z)},
                                  {static_cast<float>(box.m_max.m_x + 1), static_cast<float>(box.m_max.m_y + 1),
                                   static_cast<float>(box.m_max.m_z + 1)}});
    m_occupancy.Insert({placed.get(), box, placed->GetKind() == BrickKind::Cube, m_nextOrder++});
    Stamp();
    // The model's effects reach each new brick.
    for (const auto& [kind, magnitude] : m_effects)
    {
        placed->SetEffect(kind, magnitude);
    }
    // The enclosure test waits for the next read or removal, so many placements at one cell are
    // tested once.
    m_pending.push_back(placed->GetPosition());
}

void ModelImpl::RemoveBrick(const Cell& position)
{
    RemoveBricks(std::span(&position, 1));
}

void ModelImpl::RemoveBricks(std::span<const Cell> positions)
{
    std::vector<Entry> entries;
    entries.reserve(positions.size());
    for (const Cell& position : positions)
    {
        if (const auto found = m_occupancy.Find(ToCell(position)))
        {
            entries.push_back(*found);
        }
    }
    // A brick found twice leaves with its first entry; the removal passes over the second.
    if (!entries.empty())
    {
        Remove(entries);
    }
}

IBrick* ModelImpl::BrickAt(const Cell& position)
{
    // Queued tests run first, so the returned brick's Enclosed flag is current.
    RunPendingTests();
    const auto found = m_occupancy.Find(ToCell(position));
    return found ? found->m_brick : nullptr;
}

const IModel::BrickList& ModelImpl::Bricks()
{
    RunPendingTests();
    // Compacted so the list handed out holds no empty slots.
    Compact();
    return m_bricks;
}

std::uint64_t ModelImpl::Touch()
{
    Stamp();
    return m_version;
}

void ModelImpl::SetName(const std::string& name)
{
    m_name = name;
    Stamp();
}

void ModelImpl::SetSize(const Cell& size)
{
    // Shrinking drops every brick whose box no longer fits; EntryOf supplies the filed box and
    // order that Remove needs.
    m_box = {{0, 0, 0}, {size.m_x - 1, size.m_y - 1, size.m_z - 1}};
    Compact();
    std::vector<Entry> outside;
    for (const auto& brick : m_bricks)
    {
        if (!m_box.Contains(brick->GetBox()))
        {
            if (const auto entry = EntryOf(brick.get()))
            {
                outside.push_back(*entry);
            }
        }
    }
    if (!outside.empty())
    {
        Remove(outside);
    }
}

IModel::Cell ModelImpl::GetSize() const
{
    return {static_cast<unsigned short>(m_box.m_max.m_x - m_box.m_min.m_x + 1),
            static_cast<unsigned short>(m_box.m_max.m_y - m_box.m_min.m_y + 1),
            static_cast<unsigned short>(m_box.m_max.m_z - m_box.m_min.m_z + 1)};
}

void ModelImpl::SetEffect(Sfx::EffectKind kind, unsigned short magnitude)
{
    // Compacted first so every slot holds a brick; each brick's call then runs in parallel.
    Compact();
    std::for_each(std::execution::par, m_bricks.begin(), m_bricks.end(),
                  [kind, magnitude](const boost::intrusive_ptr<IBrick>& brick) { brick->SetEffect(kind, magnitude); });
    // Kept as it always was: a 0 reaches the bricks there are but not those placed later.
    if (magnitude != 0)
    {
        m_effects[kind] = magnitude;
    }
}

void ModelImpl::RemoveEffect(Sfx::EffectKind kind)
{
    Compact();
    std::for_each(std::execution::par, m_bricks.begin(), m_bricks.end(),
                  [kind](const boost::intrusive_ptr<IBrick>& brick) { brick->RemoveEffect(kind); });
    m_effects.erase(kind);
}

void ModelImpl::ClearEffects()
{
    Compact();
    std::for_each(std::execution::par, m_bricks.begin(), m_bricks.end(),
                  [](const boost::intrusive_ptr<IBrick>& brick) { brick->ClearEffects(); });
    m_effects.clear();
}

void ModelImpl::SetSpriteSizesOverride(const std::optional<SpriteSizesOverride>& sizes)
{
    // An equal override changes nothing, but clearing the override always stamps.
    if (sizes && sizes == m_spriteSizes)
    {
        return;
    }
    m_spriteSizes = sizes;
    Stamp();
}

std::optional<CellOccupancy::Entry> ModelImpl::EntryOf(IBrick* brick) const
{
    // The brick's own box may have changed since it was filed; the index knows where it was.
    const auto cells = m_index.CellsOf(brick);
    if (!cells)
    {
        return std::nullopt;
    }
    // The index's cells are the box the brick was filed with; its minimum corner finds the entry,
    // which counts only when it belongs to this brick.
    const CellOccupancy::Cell corner{static_cast<int>(cells->m_min.m_x), static_cast<int>(cells->m_min.m_y),
                                     static_cast<int>(cells->m_min.m_z)};
    const auto entry = m_occupancy.Find(corner);
    return entry && entry->m_brick == brick ? entry : std::nullopt;
}

void ModelImpl::Remove(std::span<const Entry> entries)
{
    RunPendingTests();
    // One brick, as an erase takes it, without the list the many need.
    if (entries.size() == 1)
    {
        m_index.Remove(entries.front().m_brick);
    }
    else
    {
        std::vector<IBrick*> bricks;
        bricks.reserve(entries.size());
        for (const Entry& entry : entries)
        {
            bricks.push_back(entry.m_brick);
        }
        m_index.RemoveAll(bricks);
    }
    for (const Entry& entry : entries)
    {
        m_occupancy.Remove(entry.m_brick, entry.m_box);
        // A removed brick may have covered its neighbours' faces, so every brick touching one of
        // its six face slabs loses Enclosed; none of them is tested again here.
        for (const Box& slab : FaceSlabs(entry.m_box))
        {
            m_occupancy.ForEachTouching(slab, [](const Entry& neighbour) {
                neighbour.m_brick->Flags() &= ~IBrick::Enclosed;
                return true;
            });
        }
    }
    Stamp();
    // Last, since the list's references may be the only ones.
    EraseFromList(entries);
}

void ModelImpl::EraseFromList(std::span<const Entry> entries)
{
    // A few bricks are each found by bisection; many at once in one walk beside the sorted list.
    if (entries.size() * 64 < m_orders.size())
    {
        for (const Entry& entry : entries)
        {
            const auto place = std::lower_bound(m_orders.begin(), m_orders.end(), entry.m_order);
            // An order no longer in the list is passed over, and an already emptied slot is not
            // counted twice.
            if (place == m_orders.end() || *place != entry.m_order)
            {
                continue;
            }
            if (auto& brick = m_bricks[static_cast<std::size_t>(place - m_orders.begin())])
            {
                brick.reset();
                ++m_gaps;
            }
        }
        // Gaps left here stay until the next Compact.
        return;
    }
    std::vector<std::uint64_t> leaving;
    leaving.reserve(entries.size());
    for (const Entry& entry : entries)
    {
        leaving.push_back(entry.m_order);
    }
    std::sort(leaving.begin(), leaving.end());
    std::size_t next = 0;
    // Both lists ascend, so one pass matches them as in a merge.
    for (std::size_t place = 0; place < m_orders.size() && next < leaving.size(); ++place)
    {
        while (next < leaving.size() && leaving[next] < m_orders[place])
        {
            ++next;
        }
        if (next < leaving.size() && leaving[next] == m_orders[place] && m_bricks[place])
        {
            m_bricks[place].reset();
            ++m_gaps;
        }
    }
    Compact();
}

void ModelImpl::Compact()
{
    if (m_gaps == 0)
    {
        return;
    }
    std::size_t kept = 0;
    // Kept bricks keep their order and m_orders moves with them, so it stays ascending.
    for (std::size_t place = 0; place < m_bricks.size(); ++place)
    {
        if (!m_bricks[place])
        {
            continue;
        }
        if (kept != place)
        {
            m_bricks[kept] = std::move(m_bricks[place]);
            m_orders[kept] = m_orders[place];
        }
        ++kept;
    }
    m_bricks.resize(kept);
    m_orders.resize(kept);
    m_gaps = 0;
}

void ModelImpl::RunPendingTests()
{
    if (m_pending.empty())
    {
        return;
    }
    std::sort(m_pending.begin(), m_pending.end(), ZyxLess);
    // Duplicate positions from repeated placements at one cell are tested once.
    m_pending.erase(std::unique(m_pending.begin(), m_pending.end()), m_pending.end());
    for (const Cell& position : m_pending)
    {
        // A position whose brick has since gone is skipped.
        const auto found = m_occupancy.Find(ToCell(position));
        if (!found)
        {
            continue;
        }
        IBrick& brick = *found->m_brick;
        const Box& box = brick.GetBox();
        // A brick at the model's first or last corner always shows.
        const bool enclosed = m_box.Contains(box) && box.m_min != m_box.m_min && box.m_max != m_box.m_max &&
                              EnclosedByCubes(box);
        if (enclosed)
        {
            brick.Flags() |= IBrick::Enclosed;
        }
        else
        {
            brick.Flags() &= ~IBrick::Enclosed;
        }
    }
    m_pending.clear();
}

bool ModelImpl::EnclosedByCubes(const Box& box) const
{
    // Bricks never overlap, so the slab is covered when the cubes meeting it cover as many cells.
    for (const Box& slab : FaceSlabs(box))
    {
        // A face on the model's edge has no room for cubes beyond it.
        if (!m_box.Contains(slab))
        {
            return false;
        }
        std::int64_t covered = 0;
        const bool onlyCubes = m_occupancy.ForEachTouching(slab, [&covered, &slab](const Entry& entry) {
            covered += SharedVolume(entry.m_box, slab);
            // Returning false at the first non-cube stops the walk and fails this face.
            return entry.m_cube;
        });
        // A one-cell brick at (5,5,5) has a −x slab of just (4,5,5), which one cube must cover.
        if (!onlyCubes || covered != SharedVolume(slab, slab))
        {
            return false;
        }
    }
    return true;
}

void ModelImpl::Stamp()
{
    // The version is the time provider's reading, and the revision rises at every stamp.
    m_version = Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
    m_revision = NextRevision();
}
} // namespace Model
