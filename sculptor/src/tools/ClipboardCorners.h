#pragma once
// Which clipboard brick has its minimum corner at a cell, laid out over the clipboard's box so
// that a look-up is one read. A clipboard spread thinly over a large box gets no table: every
// look-up answers none, and the caller asks the model instead. Plain values; main thread only.
#include <common/AlignedBox.h>
#include <common/Coordinates.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Editor
{
class ClipboardCorners
{
public:
    using Box = Common::AlignedBox<int>;
    using Cell = Vyko::three_dimensional_coordinate<std::int32_t>;
    static constexpr std::int32_t None = -1;

    // The bricks' boxes in clipboard order; box is their union.
    void Build(const std::vector<Box>& bricks, const Box& box);
    // The index of a brick whose minimum corner is the cell, or None.
    std::int32_t At(const Cell& cell) const;

private:
    std::optional<std::int64_t> Slot(const Cell& cell) const;

    Box m_box;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    std::vector<std::int32_t> m_slots;
};
} // namespace Editor
