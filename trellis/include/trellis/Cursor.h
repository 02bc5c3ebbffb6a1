#pragma once
// The mouse pointer drawn by the user interface: its image, its position and the hover marks.
// Made by the host, which owns it and updates it every frame. Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>

namespace Ui
{
class VYKO_API SCursor
{
public:
    virtual ~SCursor() = default;

    // Shows the cursor image and runs the hover pass when its repeat timer fires.
    virtual void Update() = 0;
    // Each coordinate -1 … 1 across the drawable area.
    virtual Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const = 0;
};

// Refuses missing services with an application error; it has no single-instance check.
VYKO_API SCursor* ManufactureCursor();
} // namespace Ui
