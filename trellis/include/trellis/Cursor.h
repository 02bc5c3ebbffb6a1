#pragma once
// The mouse pointer drawn by the user interface: its image, its position and the hover marks.
// Made by the host after the UI factory, which owns it and updates it every frame right after the
// window manager. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>

#include <cstdint>

namespace Ui
{
// Icon ids of the cursor images; a shape without an image of its own shows the missing-icon one.
enum class CursorShape : std::uint32_t
{
    Select = 125,
    Missing = 129,
};

class VYKO_API SCursor
{
public:
    virtual ~SCursor() = default;

    virtual void SetShape(std::uint32_t iconId) = 0;
    // Shows the cursor image and runs the hover pass when its repeat timer fires.
    virtual void Update() = 0;
    virtual void Hide() = 0;
    // Each coordinate -1 … 1 across the drawable area, y growing downward; (0, 0) while the
    // drawable area has no size.
    virtual Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const = 0;
    // In window pixels.
    virtual Vyko::two_dimensional_coordinate<short> GetPosition() const = 0;
};

// Made after the UI factory. Refuses missing asset tools, renderer or input collector (checked in
// that order) with an application error; it has no single-instance check.
VYKO_API SCursor* ManufactureCursor();
} // namespace Ui
