#pragma once
// The scroll bar: decrement button, handle, rail and increment button in a row along its
// orientation, the rail overlapping each button by one pixel. The position is kept as a float
// and reported rounded; only clamped, finite floats ever become integers, so a bar of one
// position or of no travel never moves and never reads an infinity or a NaN as a number.
#include "CompositeWidget.h"
#include "UiEventSource.h"

#include <artkit/IconInfo.h>
#include <trellis/Button.h>
#include <trellis/FramedPanel.h>
#include <trellis/ScrollBar.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
// What the scroll-bar builder takes: the description with the orientation, the icons of the
// three buttons and the buttons' size.
struct ScrollBarRecord
{
    std::string m_name;
    ScrollBarOrientation m_orientation = ScrollBarOrientation::Horizontal;
    Tools::IconId m_incrementReleasedIcon = Tools::IconId::Nothing;
    Tools::IconId m_incrementPressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_decrementReleasedIcon = Tools::IconId::Nothing;
    Tools::IconId m_decrementPressedIcon = Tools::IconId::Nothing;
    Tools::IconId m_handleReleasedIcon = Tools::IconId::Nothing;
    Tools::IconId m_handlePressedIcon = Tools::IconId::Nothing;
    Cells m_cells;
    Cells m_buttonCells{2, 2};
    std::uint32_t m_count = 0;
    std::uint16_t m_z = 0;
};

class ScrollBar final : public IScrollBar, public CompositeWidget
{
public:
    struct Parts
    {
        boost::intrusive_ptr<IButton> increment;
        boost::intrusive_ptr<IButton> decrement;
        boost::intrusive_ptr<IButton> handle;
        boost::intrusive_ptr<IFramedPanel> rail;
    };

    // A count of 0 is taken as 1. Listens to the buttons and the rail for as long as it lives.
    ScrollBar(Parts parts, ScrollBarOrientation orientation, std::uint32_t count, std::uint16_t travel, std::uint16_t z,
              std::string name);

    std::uint32_t GetScrollPosition() const override;
    std::uint32_t GetCount() const override;
    std::int32_t Increment(std::uint32_t pixels) override;
    std::int32_t Decrement(std::uint32_t pixels) override;
    ScrollBarOrientation GetOrientation() const override;
    boost::intrusive_ptr<IUiLink> OnScrolled() override;

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    // Shows the parts even once closed: closed parts ignore it.
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    // The handle's depth and, behind it, the rail's.
    std::uint8_t GetZDepth() const override;
    // The buttons at z, the rail behind the handle.
    void SetZ(std::uint16_t z) override;
    // Increment, decrement, handle, rail: the handle is found before the rail under the cursor.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    // From the bar's corner to the far side of the increment button.
    Pixels GetSize() const override;

private:
    // Toward the end for +1, toward 0 for -1.
    std::int32_t Step(std::uint32_t pixels, int direction);
    void PlaceHandle();
    void Pressed(int direction);
    void HoveredPressed(int direction);
    // A click on the rail moves the handle's centre toward the click point.
    void RailClicked();
    // Along the orientation.
    int Along(const SignedPixels& point) const;

    boost::intrusive_ptr<IButton> m_increment;
    boost::intrusive_ptr<IButton> m_decrement;
    boost::intrusive_ptr<IButton> m_handle;
    boost::intrusive_ptr<IFramedPanel> m_rail;
    ScrollBarOrientation m_orientation;
    UiEventSource m_onScrolled;
    std::uint8_t m_repeatPeriod;
    std::uint8_t m_repeatCountdown = 0;
    std::uint16_t m_travel;
    std::uint32_t m_count;
    float m_positionsPerPixel;
    float m_pixelsPerPosition;
    float m_stepSize;
    float m_lowest = 0.0f;
    // The last reported position, count - 1: a current position beyond it would report the same
    // and leave the first step back doing nothing.
    float m_highest;
    float m_current = 0.0f;
    // After the parts, so they let go of the parts' events first.
    boost::intrusive_ptr<IUiLink> m_incrementPressed;
    boost::intrusive_ptr<IUiLink> m_incrementHoveredPressed;
    boost::intrusive_ptr<IUiLink> m_decrementPressed;
    boost::intrusive_ptr<IUiLink> m_decrementHoveredPressed;
    boost::intrusive_ptr<IUiLink> m_railClicked;
};

// Reads "Ui/Font/CellSize", then checks the length (a bar must be longer than three buttons:
// "Failed to create a scrollbar. No Usable length!", vertically "... No Usable height!"), then
// reads "Ui/BackgroundColor" and "Ui/BaseColor" for the rail; a failure is fatal and returns
// nothing.
boost::intrusive_ptr<IScrollBar> MakeScrollBar(const ScrollBarRecord& record);
} // namespace Ui
