#pragma once
// The icon button: six framed panels (normal, elevated and subdued, for the pressed and the
// released look) and an icon per look, all of the button's size and place. A press shows the
// pressed look and, unless the button is a Toggle, schedules its release on the frame utility; the
// shortcut key presses it while exactly its modes are held.
#include "PressableWidget.h"

#include <portal/KeyReactor.h>
#include <trellis/Button.h>
#include <trellis/FramedPanel.h>
#include <trellis/Image.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class Button final : public PressableWidget<IButton>
{
public:
    // One look's parts: the framed panel of each state and the icon shown over all three.
    struct Look
    {
        boost::intrusive_ptr<IFramedPanel> elevatedFrame;
        boost::intrusive_ptr<IFramedPanel> normalFrame;
        boost::intrusive_ptr<IFramedPanel> subduedFrame;
        bool shown = true;
        boost::intrusive_ptr<IImage> icon;
    };

    // Hooks its shortcut handlers onto the key reactor: the press always, the release unless the
    // button is a Toggle.
    Button(const ButtonDescription& description, const Pixels& size, Look pressedLook, Look releasedLook,
           boost::intrusive_ptr<Window::IKeyReactor> keyReactor);
    // No timed release runs after this, and the shortcut is gone.
    ~Button() override;

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    // Nothing once closed; else the current look in the current state, the other look hidden.
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    // Pressed icon and frames (normal, elevated, subdued), then the released ones.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;
    std::uint32_t GetState() const override;
    // Disabling a pressed button releases it first. The look changes at the next Show, Press or
    // Release.
    void SetState(std::uint32_t state) override;

    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;

    void Press() override;
    void Release() override;

private:
    Look& CurrentLook() { return m_released ? m_releasedLook : m_pressedLook; }
    const Look& CurrentLook() const { return m_released ? m_releasedLook : m_pressedLook; }
    // Press without the disabled check: also the shortcut's.
    void PressEnabled();
    bool ShortcutPressed(const Window::ModeSet& modes);
    bool ShortcutReleased();

    boost::intrusive_ptr<Window::IKeyReactor> m_keyReactor;
    Window::ModeSet m_shortcutModes;
    bool m_keyPressed = false;
    Pixels m_size;
    std::uint32_t m_state = 1;
    // The frame utility's handle of the scheduled release; 0 for none yet.
    std::uint64_t m_releaseTask = 0;
    Look m_pressedLook;
    Look m_releasedLook;
};

// Nothing: a null image, which draws nothing. Any other id: an image of the icon's atlas area
// under the overlay textured kind; an icon the atlas lacks is logged and raises
// std::bad_optional_access.
boost::intrusive_ptr<IImage> MakeIconImage(const std::string& name, const Pixels& size, std::uint16_t z, Tools::IconId icon);

// Reads "Ui/Font/CellSize" and, when no colours are given, the six configured colours; an
// unreadable one is fatal and builds nothing.
boost::intrusive_ptr<IButton> MakeButton(const ButtonDescription& description, const ButtonColors& colors);
} // namespace Ui
