#pragma once
// A filled rectangle, one colour per corner blended across it. Made by the UI factory; handed out
// as a counted reference. Main thread only.
#include <trellis/Color.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct PanelDescription
{
    std::string m_name;
    Pixels m_size;
    Color m_color;
    std::uint16_t m_z = 0;
};

class VYKO_API IPanel : public virtual IWidget, public virtual IRectangular
{
public:
    // Always rebuilds at the next Show, even for the colour it has.
    virtual void SetColor(const Color& color) = 0;
};
} // namespace Ui
