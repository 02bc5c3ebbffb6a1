#pragma once
// The one-pixel outline of a rectangle, one colour per corner. Made by the UI factory; handed out
// as a counted reference. Main thread only.
#include <trellis/Color.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct FrameDescription
{
    std::string m_name;
    Pixels m_size;
    Color m_color;
    std::uint16_t m_z = 0;
};

class VYKO_API IFrame : public virtual IWidget, public virtual IRectangular
{
public:
    // Rebuilds at the next Show only when the colour differs from the one it has.
    virtual void SetColor(const Color& color) = 0;
};
} // namespace Ui
