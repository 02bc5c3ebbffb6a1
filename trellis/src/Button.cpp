/*
 * Builds icon buttons and runs their press and release cycle. MakeButton reads the cell size and
 * six colours, builds a pressed and a released Look of three framed panels and an icon each, and
 * asks the input collector for a key reactor that the constructor hooks to the shortcut handlers.
 * A press shows the pressed look, fires the pressed event and, for any kind but Toggle, schedules
 * Release on the frame utility 150 ms later. Release shows the released look, resets the state to
 * 1 and fires the released event. m_released chooses the look, and m_state chooses the frame shown
 * inside it.
 */
#include "Button.h"

#include "CellSize.h"
#include "FramedPanel.h"
#include "Image.h"
#include "InputGate.h"
#include "OverlayMesh.h"
#include "WidgetId.h"

#include <artkit/Tools.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageLog.h>
#include <portal/InputCollector.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Ui
{
namespace
{
// How long a press shows before the button releases itself.
constexpr std::uint64_t PressMicroseconds = 150000;
// Handed, with the shortcut key, to CreateKeyReactor in MakeButton.
constexpr Window::InputPriority ShortcutPriority = 100;

Common::SFrameUtility& Frames()
{
    return *Vyko::Singleton<Common::SFrameUtility>::Instance();
}

// State 0 shows the elevated frame, 2 the subdued one, and any other value the normal one; the
// other two are hidden. For example, state 2 shows subduedFrame and hides normalFrame and
// elevatedFrame. The icon is always shown.
void ShowLook(Button::Look& look, std::uint32_t state)
{
    IFramedPanel* shown = look.normalFrame.get();
    if (state == 0)
    {
        shown = look.elevatedFrame.get();
    }
    else if (state == 2)
    {
        shown = look.subduedFrame.get();
    }
    for (IFramedPanel* frame : {look.elevatedFrame.get(), look.normalFrame.get(), look.subduedFrame.get()})
    {
        if (frame == shown)
        {
            frame->Show();
        }
        else
        {
            frame->Hide();
        }
    }
    look.icon->Show();
    look.shown = true;
}

// Clearing shown is what IsShown and the shortcut check read for the current look.
void HideLook(Button::Look& look)
{
    look.icon->Hide();
    look.elevatedFrame->Hide();
    look.normalFrame->Hide();
    look.subduedFrame->Hide();
    look.shown = false;
}

// Icon first, then normal, elevated and subdued, the order GetChildren reports.
std::vector<IWidget*> PartsOf(const Button::Look& look)
{
    return {look.icon.get(), look.normalFrame.get(), look.elevatedFrame.get(), look.subduedFrame.get()};
}
} // namespace

Button::Button(const ButtonDescription& description, const Pixels& size, Look pressedLook, Look releasedLook,
               boost::intrusive_ptr<Window::IKeyReactor> keyReactor)
    : PressableWidget(NextWidgetId(), description.m_name, description.m_z, description.m_kind),
      m_keyReactor(std::move(keyReactor)), m_shortcutModes(description.m_shortcutModes), m_size(size),
      m_pressedLook(std::move(pressedLook)), m_releasedLook(std::move(releasedLook))
{
    m_keyReactor->SetPressCallback([this](Window::ModeSet modes) { return ShortcutPressed(modes); });
    // A Toggle gets no release handler, so its shortcut only presses; it comes back up through
    // Release or SetState(2).
    if (GetKind() != ButtonKind::Toggle)
    {
        m_keyReactor->SetReleaseCallback([this](Window::ModeSet) { return ShortcutReleased(); });
    }
}

Button::~Button()
{
    // A destructor must not throw, and without a frame utility no task can be waiting.
    if (Vyko::Singleton<Common::SFrameUtility>::HasInstance())
    {
        Frames().Cancel(m_releaseTask);
    }
}

void Button::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IButton&>(*this));
}

void Button::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IButton&>(*this));
}

void Button::Show()
{
    if (IsClosed())
    {
        return;
    }
    if (m_released)
    {
        HideLook(m_pressedLook);
        ShowLook(m_releasedLook, m_state);
    }
    else
    {
        ShowLook(m_pressedLook, m_state);
        HideLook(m_releasedLook);
    }
}

void Button::Hide()
{
    HideLook(m_pressedLook);
    HideLook(m_releasedLook);
}

bool Button::IsShown() const
{
    return !IsClosed() && CurrentLook().shown;
}

// Only the pressed look's normal frame and icon are consulted.
std::uint8_t Button::GetZDepth() const
{
    return std::max(m_pressedLook.normalFrame->GetZDepth(), m_pressedLook.icon->GetZDepth());
}

void Button::SetZ(std::uint16_t z)
{
    m_z = z;
    // Each of the eight parts of both looks takes the same z.
    for (IWidget* part : GetChildren())
    {
        part->SetZ(z);
    }
}

std::vector<IWidget*> Button::GetChildren()
{
    auto children = PartsOf(m_pressedLook);
    const auto released = PartsOf(m_releasedLook);
    children.insert(children.end(), released.begin(), released.end());
    return children;
}

std::uint32_t Button::GetState() const
{
    return m_state;
}

// Only disabling does work beyond storing. Release must run before m_state becomes 2, because
// Release returns early in state 2. It also sets m_state to 1, which the assignment below
// overwrites. For example, a pressed button in state 1 given 2 cancels its timer, shows the
// released normal frame, fires released and ends in state 2.
void Button::SetState(std::uint32_t state)
{
    if (state == 2 && !m_released)
    {
        // The release's callbacks may let go of the button.
        const boost::intrusive_ptr<Button> keepAlive(this);
        Frames().Cancel(m_releaseTask);
        Release();
    }
    m_state = state;
}

Pixels Button::GetSize() const
{
    return m_size;
}

void Button::SetPosition(const Pixels& position)
{
    m_position = position;
    // Every part has the button's size, so each one takes the same position.
    for (IWidget* part : GetChildren())
    {
        RectangleOf(*part).SetPosition(position);
    }
}

void Button::Press()
{
    // A disabled button ignores a press.
    if (m_state != 2)
    {
        PressEnabled();
    }
}

void Button::PressEnabled()
{
    m_released = false;
    ShowLook(m_pressedLook, m_state);
    HideLook(m_releasedLook);
    if (GetKind() != ButtonKind::Toggle)
    {
        // A repeated press cancels the pending release, so only one is pending at a time and the
        // 150 ms start over.
        if (m_releaseTask != 0)
        {
            Frames().Cancel(m_releaseTask);
        }
        m_releaseTask = Frames().Schedule(
            [this](std::uint64_t id) {
                // The task is scheduled with the button's id as argument, and only that id
                // releases it.
                if (id == GetId())
                {
                    Release();
                }
            },
            GetId(), PressMicroseconds);
    }
    // Fired after the looks change, so callbacks see the pressed look.
    FirePressed();
}

void Button::Release()
{
    // Returns early for a disabled button and for one that is already released, so the released
    // event fires once per press.
    if (m_state == 2 || m_released)
    {
        return;
    }
    // The look of the state the button was in; the release itself ends in the normal state.
    ShowLook(m_releasedLook, m_state);
    HideLook(m_pressedLook);
    m_released = true;
    m_state = 1;
    FireReleased();
}

bool Button::ShortcutPressed(const Window::ModeSet& modes)
{
    // The held modes must equal the button's shortcut modes exactly. A false answer leaves the key
    // to others as far as this button is concerned.
    if (IsClosed() || !CurrentLook().shown || m_state == 2 || modes != m_shortcutModes || !WindowMayTakeInput(*this))
    {
        return false;
    }
    // The press's callbacks may let go of the button.
    const boost::intrusive_ptr<Button> keepAlive(this);
    PressEnabled();
    // Set only after a press this button made, so ShortcutReleased releases only its own shortcut
    // presses.
    m_keyPressed = true;
    return true;
}

bool Button::ShortcutReleased()
{
    // A key release without a matching shortcut press does nothing and returns false.
    if (!m_keyPressed)
    {
        return false;
    }
    m_keyPressed = false;
    Release();
    return true;
}

boost::intrusive_ptr<IImage> MakeIconImage(const std::string& name, const Pixels& size, std::uint16_t z, Tools::IconId icon)
{
    if (icon == Tools::IconId::Nothing)
    {
        return MakeNullImage({name, size, WholeTexture, z, Vulkan::RenderedContentKind::OverlayTexturedTriangles});
    }
    auto& tools = *Vyko::Singleton<Tools::Content::STools>::Instance();
    const std::string key = tools.GetIconInfo(icon).m_key;
    const std::optional<Tools::UvRect> area = tools.GetIconAtlas()->Find(key);
    if (!area)
    {
        // Logging does not stop the call; area.value() below then throws.
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error("Icon " + key + " is not in the icon atlas.");
    }
    return MakeImage({name, size, area.value(), z, Vulkan::RenderedContentKind::OverlayTexturedTriangles});
}

namespace
{
bool IsBlack(const Common::Rgb& color)
{
    return color.m_r == 0 && color.m_g == 0 && color.m_b == 0;
}

Common::Rgb Half(const Common::Rgb& color)
{
    // Halves each channel by a right shift: {60, 120, 180} gives {30, 60, 90}.
    return {static_cast<unsigned char>(color.m_r >> 1), static_cast<unsigned char>(color.m_g >> 1),
            static_cast<unsigned char>(color.m_b >> 1)};
}

// The outline colour, or half the fill where the outline colour is black.
Common::Rgb OutlineOr(const Common::Rgb& outline, const Common::Rgb& fill)
{
    return IsBlack(outline) ? Half(fill) : outline;
}

std::array<Common::Rgb, 6> ConfiguredColors(Common::Config::SConfigFile& config)
{
    // The order matches the unpacking in MakeButton: released panel and frame, pressed panel and
    // frame, disabled, elevated. With the default keys, the released panel is base colour framed
    // in the secondary colour, and the pressed panel is the reverse.
    return {ReadColorKey(config, Keys::BaseColor),     ReadColorKey(config, Keys::NormalSecondaryColor),
            ReadColorKey(config, Keys::NormalSecondaryColor), ReadColorKey(config, Keys::BaseColor),
            ReadColorKey(config, Keys::DisabledColor), ReadColorKey(config, Keys::ElevatedColor)};
}
} // namespace

boost::intrusive_ptr<IButton> MakeButton(const ButtonDescription& description, const ButtonColors& colors)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const Pixels size = CellsToPixels(config, description.m_cells);
    const auto [releasedPanel, releasedFrame, pressedPanel, pressedFrame, disabled, elevated] =
        colors ? *colors : ConfiguredColors(config);
    const auto& name = description.m_name;
    const auto framed = [&](const std::string& suffix, const Common::Rgb& panel, const Common::Rgb& frame) {
        return MakeFramedPanel({name + suffix, size, panel, frame, description.m_z});
    };
    const auto icon = [&](const std::string& suffix, Tools::IconId id) {
        return MakeIconImage(name + suffix, size, description.m_z, id);
    };

    Button::Look pressed;
    pressed.normalFrame = framed("/PressedFrame", pressedPanel, OutlineOr(pressedFrame, pressedPanel));
    // Only the elevated frames outline differently by look. Pressed takes the pressed frame
    // colour, or half the elevated colour when that is black. Released always takes half: default
    // (180, 120, 60) gives (90, 60, 30).
    pressed.elevatedFrame = framed("/PressedElevatedFrame", elevated, OutlineOr(pressedFrame, elevated));
    pressed.subduedFrame = framed("/PressedSubduedFrame", disabled, Half(disabled));
    pressed.icon = icon("/PressedIcon", description.m_pressedIcon);
    Button::Look released;
    released.normalFrame = framed("/ReleasedFrame", releasedPanel, OutlineOr(releasedFrame, releasedPanel));
    released.elevatedFrame = framed("/ReleasedElevatedFrame", elevated, Half(elevated));
    released.subduedFrame = framed("/ReleasedSubduedFrame", disabled, Half(disabled));
    released.icon = icon("/ReleasedIcon", description.m_releasedIcon);

    // The reactor is made before the button, whose constructor hooks the shortcut handlers onto
    // it.
    auto keyReactor = Vyko::Singleton<Window::SInputCollector>::Instance()->CreateKeyReactor(description.m_shortcutKey,
                                                                                             ShortcutPriority);
    return new Button(description, size, std::move(pressed), std::move(released), std::move(keyReactor));
}
} // namespace Ui
