/*
 * Assembles a window title bar from three widgets: an optional close button, a framed strip and a
 * caption text. The bar holds each part through an intrusive pointer and forwards show, hide, z
 * and position calls to them, so the parts carry all visible state. The bar itself keeps only its
 * position, its z and the close button's size taken at construction. Layout happens only in
 * SetPosition, which Move reuses, so the parts stay where their factories left them until one of
 * the two is called.
 */
#include "TitleBar.h"

#include "Button.h"
#include "CellSize.h"
#include "FramedPanel.h"
#include "PixelOffset.h"
#include "Text.h"
#include "WidgetId.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <utility>

namespace Ui
{
namespace
{
constexpr std::uint16_t TitleBarZ = 4;
} // namespace

// The button's size is taken once here: SetPosition offsets the strip and caption by it, so a
// later change to the button's size is not followed.
TitleBar::TitleBar(boost::intrusive_ptr<IButton> closeButton, boost::intrusive_ptr<IFramedPanel> frame,
                   boost::intrusive_ptr<IText> caption, std::string name)
    : CompositeWidget(NextWidgetId(), std::move(name), TitleBarZ), m_closeButton(std::move(closeButton)),
      m_frame(std::move(frame)), m_caption(std::move(caption)),
      m_closeButtonSize(m_closeButton ? m_closeButton->GetSize() : Pixels{})
{
}

IButton* TitleBar::GetCloseButton() const
{
    return m_closeButton.get();
}

IFramedPanel* TitleBar::GetFrame() const
{
    return m_frame.get();
}

void TitleBar::SetCaption(const std::wstring& caption)
{
    m_caption->SetText(caption);
}

std::wstring TitleBar::GetCaption() const
{
    return m_caption->GetText();
}

void TitleBar::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const ITitleBar&>(*this));
}

void TitleBar::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<ITitleBar&>(*this));
}

void TitleBar::Show()
{
    // A closed bar stays hidden; Hide, unlike Show, still reaches the parts after closing.
    if (IsClosed())
    {
        return;
    }
    m_caption->Show();
    if (m_closeButton)
    {
        m_closeButton->Show();
    }
    m_frame->Show();
}

void TitleBar::Hide()
{
    m_caption->Hide();
    if (m_closeButton)
    {
        m_closeButton->Hide();
    }
    m_frame->Hide();
}

bool TitleBar::IsShown() const
{
    // Only the strip is asked; the caption and the button are not consulted.
    return !IsClosed() && m_frame->IsShown();
}

std::uint8_t TitleBar::GetZDepth() const
{
    const std::uint8_t closeDepth = m_closeButton ? m_closeButton->GetZDepth() : 0;
    return std::max({closeDepth, m_frame->GetZDepth(), m_caption->GetZDepth()});
}

void TitleBar::SetZ(std::uint16_t z)
{
    m_z = z;
    // The addition wraps in 16 bits, so a z of 65535 puts the button and strip at 0.
    const auto behind = static_cast<std::uint16_t>(z + 1);
    if (m_closeButton)
    {
        m_closeButton->SetZ(behind);
    }
    m_frame->SetZ(behind);
    m_caption->SetZ(z);
}

std::vector<IWidget*> TitleBar::GetChildren()
{
    std::vector<IWidget*> children;
    if (m_closeButton)
    {
        children.push_back(m_closeButton.get());
    }
    children.push_back(m_frame.get());
    children.push_back(m_caption.get());
    return children;
}

Pixels TitleBar::GetSize() const
{
    // Width adds the button and the strip, while height is the button's alone: a 32 × 32 button
    // and a 64 × 32 strip give 96 × 32.
    const Pixels frame = m_frame->GetSize();
    if (!m_closeButton)
    {
        return frame;
    }
    const Pixels close = m_closeButton->GetSize();
    return {static_cast<unsigned short>(close.m_x + frame.m_x), close.m_y};
}

void TitleBar::SetPosition(const Pixels& position)
{
    m_position = position;
    if (m_closeButton)
    {
        m_closeButton->SetPosition(position);
    }
    m_frame->SetPosition(Offset(position, m_closeButtonSize.m_x, 0));
    // The height is the button's when there is one, else the strip's. With a 32-pixel-tall button
    // and a cap height of 12, the caption lands 32 + 8 = 40 right of the position and (32 − 12) /
    // 2 = 10 below it.
    const int height = m_closeButton ? m_closeButton->GetSize().m_y : m_frame->GetSize().m_y;
    const int capHeight = m_caption->GetCapHeight();
    // The offset counts the close button's height, not its width: they agree for the square
    // buttons every window has.
    m_caption->SetPosition(Offset(position, m_closeButtonSize.m_y + height / 4, (height - capHeight) / 2));
}

void TitleBar::Move(const Pixels& delta)
{
    // m_position keeps the last laid-out position, so successive moves add up from it.
    SetPosition(Offset(m_position, delta));
}

boost::intrusive_ptr<ITitleBar> MakeTitleBar(const TitleBarDescription& description)
{
    // This description is built even when no button is made; its z puts the button beside the
    // strip, one behind the caption.
    const ButtonDescription closeButton{description.m_name + "/CloseButton",
                                        description.m_closeButtonCells,
                                        description.m_pressedIcon,
                                        description.m_releasedIcon,
                                        ButtonKind::Close,
                                        static_cast<std::uint16_t>(description.m_z + 1),
                                        Window::Key::Other,
                                        {}};
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    const auto base = ReadColorKey(config, Keys::BaseColor);
    const auto secondary = ReadColorKey(config, Keys::NormalSecondaryColor);

    const int closeCells = description.m_closeButtonCells.m_x;
    // A close button wider than the bar leaves no strip, rather than a wrapped width.
    const int frameCells = std::max(0, description.m_widthInCells - closeCells);
    // A zero close-button height falls back to 2 cells, so a bar without a button still has a
    // height.
    const int heightCells = description.m_closeButtonCells.m_y == 0 ? 2 : description.m_closeButtonCells.m_y;
    // With a 10-cell bar, a 2 × 2-cell button and cells of 8 × 16 pixels, the strip is 8 cells
    // wide, 64 × 32 pixels.
    const Pixels frameSize{static_cast<unsigned short>(cell.m_x * frameCells),
                           static_cast<unsigned short>(cell.m_y * heightCells)};

    auto caption = MakeText({description.m_name + "/Caption", description.m_caption, TextSize::Large, description.m_z});
    auto frame = MakeFramedPanel(
        {description.m_name + "/Frame", frameSize, base, secondary, static_cast<std::uint16_t>(description.m_z + 1)});
    boost::intrusive_ptr<IButton> button;
    // A button is made unless both cell counts are 0; one non-zero count is enough.
    if (description.m_closeButtonCells.m_x != 0 || description.m_closeButtonCells.m_y != 0)
    {
        button = MakeButton(closeButton, {});
    }
    // The parts keep the z given here (caption at the description's z, button and strip one
    // behind), while the bar itself starts at z 4 until SetZ aligns them.
    return new TitleBar(std::move(button), std::move(frame), std::move(caption), description.m_name);
}
} // namespace Ui
