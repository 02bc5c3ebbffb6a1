#pragma once
// The space the brick query searches for a model: the model's box, widened on x and z by one
// model size and a cell on each side, so that the ring of cells around the model answers too; on
// y only the model's own rows, where bricks stand. Value type; any thread.
#include "query/PointMeasures.h"

#include <common/AlignedBox.h>
#include <common/PointToPoint3D.h>

#include <optional>

namespace Editor
{
class QueryBox
{
public:
    using Point = WorldPoint;

    // Around a box of cells, whose ends may come in either order.
    explicit QueryBox(const Common::AlignedBox<int>& cells);

    // Each minimum below its maximum.
    const Common::AlignedBox<float>& Bounds() const { return m_bounds; }
    // From the minimum to the maximum + 1, both included: the cells that start at the maximum
    // belong to the box.
    bool Contains(const Point& point) const;
    // The stretch of the ray inside the box and ahead of its from point: from that point when it
    // lies in the box, else from the crossing of a face nearest it, to the farthest crossing; none
    // when the ray misses the box, touches it in one point or has it all behind.
    std::optional<Common::PointToPoint3D> Clip(const Common::PointToPoint3D& ray) const;

private:
    Common::AlignedBox<float> m_bounds;
};
} // namespace Editor
