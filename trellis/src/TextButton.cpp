/*
 * Builds a button from two looks, pressed and released, each a text with an optional framed panel.
 * It switches between them by showing one look's parts and hiding the other's. MakeTextButton
 * reads colours, font and size from the configuration and makes the four parts under names derived
 * from the button's. The button then passes show, hide, depth, z and position on to those parts.
 * The flag m_released picks the look that Show and IsShown use; Press and Release set it before
 * swapping.
 */
#include "TextButton.h"

#include "CellSize.h"
#include "FramedPanel.h"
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
void ShowParts(const TextButton::Look& look)
{
    if (look.frame)
    {
        look.frame->Show();
    }
    // The text is called without a null check, so every look must have one.
    look.text->Show();
}

void HideParts(const TextButton::Look& look)
{
    if (look.frame)
    {
        look.frame->Hide();
    }
    look.text->Hide();
}

void ShowLooks(const TextButton::Look& shown, const TextButton::Look& hidden)
{
    ShowParts(shown);
    HideParts(hidden);
}
} // namespace

TextButton::TextButton(const TextButtonDescription& description, const Pixels& size, Look pressed, Look released)
    : PressableWidget(NextWidgetId(), description.m_name, 0, description.m_kind), m_size(size),
      m_pressedLook(std::move(pressed)), m_releasedLook(std::move(released)), m_label(description.m_text)
{
    for (const Look* look : {&m_pressedLook, &m_releasedLook})
    {
        ShowParts(*look);
        HideParts(*look);
    }
}

void TextButton::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const ITextButton&>(*this));
}

void TextButton::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<ITextButton&>(*this));
}

void TextButton::Show()
{
    if (IsClosed())
    {
        return;
    }
    if (m_released)
    {
        ShowLooks(m_releasedLook, m_pressedLook);
    }
    else
    {
        ShowLooks(m_pressedLook, m_releasedLook);
    }
}

void TextButton::Hide()
{
    // Hides both looks even on a closed button, whereas Show does nothing when closed.
    HideParts(m_pressedLook);
    HideParts(m_releasedLook);
}

bool TextButton::IsShown() const
{
    // Only the current look's text is asked; its frame and the other look do not count.
    return !IsClosed() && (m_released ? m_releasedLook : m_pressedLook).text->IsShown();
}

std::uint8_t TextButton::GetZDepth() const
{
    // The pressed look stands for both: MakeTextButton builds both looks from the same kinds of
    // part.
    const std::uint8_t frameDepth = m_pressedLook.frame ? m_pressedLook.frame->GetZDepth() : 0;
    return std::max(frameDepth, m_pressedLook.text->GetZDepth());
}

void TextButton::SetZ(std::uint16_t z)
{
    m_z = z;
    // GetChildren lists the parts of both looks, so the hidden look keeps the same z and appears
    // at it when swapped in.
    for (IWidget* part : GetChildren())
    {
        part->SetZ(z);
    }
}

std::vector<IWidget*> TextButton::GetChildren()
{
    std::vector<IWidget*> children{m_pressedLook.text.get(), m_releasedLook.text.get()};
    for (const Look* look : {&m_pressedLook, &m_releasedLook})
    {
        if (look->frame)
        {
            children.push_back(look->frame.get());
        }
    }
    return children;
}

Pixels TextButton::GetSize() const
{
    return m_size;
}

void TextButton::SetPosition(const Pixels& position)
{
    m_position = position;
    for (const Look* look : {&m_pressedLook, &m_releasedLook})
    {
        if (look->frame)
        {
            look->frame->SetPosition(position);
        }
    }
    const int height = m_size.m_y;
    // Example: a height of 32 and a cap height of 20 put the released text at x + 8, y + 6 and the
    // pressed text at x + 9, y + 7.
    const int x = position.m_x + height / 4;
    const int y = position.m_y + (height - m_releasedLook.text->GetCapHeight()) / 2;
    m_releasedLook.text->SetPosition({static_cast<unsigned short>(x), static_cast<unsigned short>(y)});
    m_pressedLook.text->SetPosition({static_cast<unsigned short>(x + 1), static_cast<unsigned short>(y + 1)});
}

void TextButton::Press()
{
    m_released = false;
    ShowLooks(m_pressedLook, m_releasedLook);
    FirePressed();
}

void TextButton::Release()
{
    m_released = true;
    ShowLooks(m_releasedLook, m_pressedLook);
    FireReleased();
}

std::wstring TextButton::GetText() const
{
    return m_label;
}

boost::intrusive_ptr<ITextButton> MakeTextButton(const TextButtonDescription& description)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const Pixels size = CellsToPixels(config, description.m_cells);
    const auto foreground = ReadColorKey(config, Keys::FontForeground);
    // Read only so that a missing or malformed shadow key fails here; the value is dropped.
    ReadColorKey(config, Keys::FontShadow);
    const auto font = Common::Config::ReadKey(config, Keys::FontDefault);
    const auto base = ReadColorKey(config, Keys::BaseColor);
    const bool borderless = description.m_borderless != 0;
    // The second colour is used by both frames and by the pressed text; borderless buttons take it
    // from the borderless font key instead.
    const auto second = ReadColorKey(config, borderless ? Keys::FontBorderless : Keys::NormalSecondaryColor);
    // The text height is three quarters of the cell height in pixels: 32 gives 24.
    const auto textSize = static_cast<std::uint8_t>(3 * size.m_y / 4);

    const auto& name = description.m_name;
    const auto z = description.m_z;
    TextButton::Look pressed;
    TextButton::Look released;
    if (!borderless)
    {
        // The released frame below takes the same two colours in the opposite order.
        pressed.frame = MakeFramedPanel({name + "/pressed_frame", size, base, second, z});
    }
    // The suffixes keep the four parts' names, and so their renderables, apart.
    pressed.text = MakeText(name + "/pressed_text", description.m_text, {font, textSize, second}, z);
    if (!borderless)
    {
        released.frame = MakeFramedPanel({name + "/released_frame", size, second, base, z});
    }
    released.text = MakeText(name + "/released_text", description.m_text, {font, textSize, foreground}, z);
    return new TextButton(description, size, std::move(pressed), std::move(released));
}
} // namespace Ui
