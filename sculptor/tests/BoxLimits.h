#pragma once
// Edit limits over a fixed box, for the pad's tests: the pad reads nothing of the limits but
// their box. Header code.
#include "highlights/EditLimits.h"

#include <common/AlignedBox.h>

#include <cstdint>

namespace SculptorTest
{
class BoxLimits final : public Editor::IEditLimits
{
public:
    explicit BoxLimits(const Common::AlignedBox<int>& box) : m_box(box) {}

    Common::AlignedBox<int> GetBox() const override { return m_box; }
    std::uint16_t GetCeiling() const override { return 0; }
    void SetCeiling(std::uint16_t) override {}
    std::uint16_t GetTopRow() const override { return 0; }
    std::uint16_t GetFloor() const override { return 0; }
    void SetFloor(std::uint16_t) override {}
    std::uint16_t GetBottomRow() const override { return 0; }
    std::uint32_t GetMode() const override { return 0; }
    void SetMode(std::uint32_t) override {}

private:
    Common::AlignedBox<int> m_box;
};
} // namespace SculptorTest
