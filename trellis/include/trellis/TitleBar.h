#pragma once
// The bar along the top of a window: an optional close button at its left end, then a framed
// strip with the caption. Its parts are laid out at the first SetPosition or Move. Handed out as a
// counted reference; it owns its parts. Main thread only.
#include <artkit/IconInfo.h>
#include <trellis/Button.h>
#include <trellis/FramedPanel.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct TitleBarDescription
{
    std::string m_name;
    // (0, 0): no close button.
    Cells m_closeButtonCells;
    std::uint16_t m_widthInCells = 0;
    Tools::IconId m_pressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_releasedIcon = Tools::IconId::Nothing;
    std::wstring m_caption;
    std::uint16_t m_z = 0;
};

class VYKO_API ITitleBar : public virtual IWidget, public virtual IRectangular
{
public:
    // Null when the bar has none; the bar keeps ownership.
    virtual IButton* GetCloseButton() const = 0;
    // The strip behind the caption; the bar keeps ownership.
    virtual IFramedPanel* GetFrame() const = 0;
    virtual void SetCaption(const std::wstring& caption) = 0;
    virtual std::wstring GetCaption() const = 0;
};
} // namespace Ui
