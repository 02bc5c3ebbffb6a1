#pragma once
// The rectangle of a widget in window pixels, origin top-left, y growing downward.
// Main thread only.
#include <common/Coordinates.h>
#include <common/Export.h>

namespace Ui
{
class VYKO_API IRectangular
{
public:
    virtual ~IRectangular() = default;

    // Width and height in pixels.
    virtual Vyko::two_dimensional_coordinate<unsigned short> GetSize() const = 0;
    // The top-left pixel; a composite places its parts relative to it.
    virtual void SetPosition(const Vyko::two_dimensional_coordinate<unsigned short>& position) = 0;
};
} // namespace Ui
