#pragma once
// The rows of the model the user works on: a row y is editable while floor <= y < ceiling. Bricks
// above the ceiling are hidden, bricks below the floor drawn in the shadow look, and the brick
// query ignores points outside the band. Held reference counted by the editor with its document;
// the brick query and the tools window keep plain pointers. Main thread only.
#include <common/AlignedBox.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>

namespace Editor
{
class IEditLimits : public Vyko::Intrudable
{
public:
    // The box the limits were made for.
    virtual Common::AlignedBox<int> GetBox() const = 0;
    virtual std::uint16_t GetCeiling() const = 0;
    // At least 1. Nothing keeps the floor below the ceiling: the tools window does.
    virtual void SetCeiling(std::uint16_t ceiling) = 0;
    // The box's max y.
    virtual std::uint16_t GetTopRow() const = 0;
    virtual std::uint16_t GetFloor() const = 0;
    // At most 65534.
    virtual void SetFloor(std::uint16_t floor) = 0;
    // The box's min y.
    virtual std::uint16_t GetBottomRow() const = 0;
    // 2 hides the whole display; any other value shows it.
    virtual std::uint32_t GetMode() const = 0;
    // Takes effect at the next refresh.
    virtual void SetMode(std::uint32_t mode) = 0;
};
} // namespace Editor
