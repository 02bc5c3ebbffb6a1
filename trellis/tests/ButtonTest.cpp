// Icon buttons: their parts and colours, their looks per state, the timed release on the frame
// utility (hand-moved clock) and the shortcut key through the real input collector.
#include "Button.h"
#include "OverlayMesh.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <common/ConfigText.h>
#include <testsupport/ExpectApplicationError.h>
#include <trellis/Image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Vulkan::RenderedContentKind;
using Window::Key;
using Window::Mode;
using ::testing::ElementsAre;
using ButtonPtr = boost::intrusive_ptr<Ui::IButton>;

// What a button told its links, in order.
class Heard
{
public:
    // Subscribes to the button's four links and records each call. Each callback captures this, so
    // a Heard must stay at one address while its button can still fire.
    explicit Heard(Ui::IButton& button)
    {
        Listen(button.OnPressed(), "pressed");
        Listen(button.OnReleased(), "released");
        Listen(button.OnHovered(), "hovered");
        Listen(button.OnHoveredPressed(), "hovered pressed");
    }

    // Parallel to m_ids: entry i of each comes from the same callback, so a test can match an
    // event name to the id it was sent with.
    std::vector<std::string> m_events;
    std::vector<std::uint64_t> m_ids;

private:
    void Listen(boost::intrusive_ptr<Ui::IUiLink> link, std::string event)
    {
        // The event name is captured by copy, so each callback keeps its own label after Listen
        // returns.
        link->SetCallback([this, event](std::uint64_t id) {
            m_events.push_back(event);
            m_ids.push_back(id);
        });
        // The link is stored so it is held for as long as the Heard is.
        m_links.push_back(std::move(link));
    }

    // Owns the four links subscribed in the constructor.
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_links;
};

class ButtonTest : public UiTest::WithInput
{
protected:
    // Builds the description every test starts from: name "Tool", pressed icon CheckBoxDown,
    // released icon CheckBoxUp, shortcut A and, by default, an empty mode set. With empty modes
    // the shortcut responds only when no mode key is held, as the shortcut tests show.
    static Ui::ButtonDescription Description(Ui::ButtonKind kind = Ui::ButtonKind::Push, Window::ModeSet modes = {})
    {
        return {"Tool", {2, 2}, Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp, kind, 9, Key::A, std::move(modes)};
    }
    // The empty colours argument makes the button read its colours from configuration, the same as
    // the std::nullopt "Configured" case below.
    static ButtonPtr Make(Ui::ButtonKind kind = Ui::ButtonKind::Push, Window::ModeSet modes = {})
    {
        return Ui::MakeButton(Description(kind, modes), {});
    }
    // Looks up a part by the name "Tool" plus suffix, for example "/ReleasedIcon". A missing part
    // is reported as a test failure that names the suffix.
    static Ui::IWidget& Part(Ui::IButton& button, const std::string& suffix)
    {
        const auto children = button.GetChildren();
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](Ui::IWidget* child) { return child->GetName() == "Tool" + suffix; });
        EXPECT_NE(found, children.end()) << suffix;
        return **found;
    }
    // The suffixes of the parts on screen.
    static std::vector<std::string> Shown(Ui::IButton& button)
    {
        std::vector<std::string> shown;
        for (Ui::IWidget* child : button.GetChildren())
        {
            if (child->IsShown())
            {
                // substr(5) removes the five characters of "Tool/", so "Tool/PressedIcon" becomes
                // "PressedIcon". The result follows the order of GetChildren, which lists the icon
                // before the frames in each look.
                shown.push_back(child->GetName().substr(5));
            }
        }
        return shown;
    }
    const ::Test::FakeRenderable* FiledUnder(const std::string& instance, RenderedContentKind kind) const
    {
        // Looks up a renderable in the test's prism by instance name and content kind. It returns
        // null when no renderable is filed under that name and kind.
        return UiTest::FiledUnder(*m_prism, instance, kind);
    }
};

// Ids rise with creation. Comparing them shows that each look creates its frames before its icon,
// and that the button itself is created after all eight parts. The children are listed icon first.
TEST_F(ButtonTest, HasEightNamedPartsMadeInTheirOrderAndListedInAnother)
{
    const auto button = Make();
    std::vector<std::string> names;
    std::map<std::string, std::uint64_t> ids;
    for (Ui::IWidget* child : button->GetChildren())
    {
        names.push_back(child->GetName());
        ids[child->GetName().substr(5)] = child->GetId();
    }
    EXPECT_THAT(names, ElementsAre("Tool/PressedIcon", "Tool/PressedFrame", "Tool/PressedElevatedFrame",
                                   "Tool/PressedSubduedFrame", "Tool/ReleasedIcon", "Tool/ReleasedFrame",
                                   "Tool/ReleasedElevatedFrame", "Tool/ReleasedSubduedFrame"));
    // Creation order. Each adjacent pair is checked, so 8 parts give 7 comparisons, starting at
    // index 1.
    const std::string made[] = {"PressedFrame",  "PressedElevatedFrame",  "PressedSubduedFrame",  "PressedIcon",
                                "ReleasedFrame", "ReleasedElevatedFrame", "ReleasedSubduedFrame", "ReleasedIcon"};
    for (int index = 1; index < 8; ++index)
    {
        EXPECT_LT(ids[made[index - 1]], ids[made[index]]) << made[index - 1] << " before " << made[index];
    }
    EXPECT_LT(ids["ReleasedIcon"], button->GetId());
    EXPECT_EQ(button->GetName(), "Tool");
    EXPECT_EQ(button->GetSize(), (Ui::Pixels{32, 32}));
    EXPECT_EQ(button->GetZDepth(), 2);
    // A new button starts in state 1, which the later tests show as the plain look. State 0 is the
    // elevated look and state 2 the subdued, disabled look.
    EXPECT_EQ(button->GetState(), 1u);
    EXPECT_TRUE(button->IsReleased());
    EXPECT_TRUE(button->IsShown()) << "both looks start marked shown";
}

struct ColourCase
{
    // Names the case in test output, and names the instantiated test.
    const char* title;
    Ui::ButtonColors colors;
    // Panel and frame colour of each framed panel, by suffix.
    std::map<std::string, std::pair<Common::Rgb, Common::Rgb>> expected;

    // Lets gtest print a failing case by its title rather than by its bytes.
    friend void PrintTo(const ColourCase& value, std::ostream* stream) { *stream << value.title; }
};

class ButtonColours : public ButtonTest, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(ButtonColours, FillAndOutlineEachFramedPanel)
{
    // Every part, the icons included, is shown before the lookup. This puts all six framed panels
    // on screen, and each can then be found under "<part>/panel" and "<part>/frame".
    const auto button = Ui::MakeButton(Description(), GetParam().colors);
    for (Ui::IWidget* child : button->GetChildren())
    {
        child->Show();
    }
    for (const auto& [suffix, colours] : GetParam().expected)
    {
        const auto* panel = FiledUnder("Tool" + suffix + "/panel", RenderedContentKind::OverlayTriangles);
        const auto* frame = FiledUnder("Tool" + suffix + "/frame", RenderedContentKind::OverlayLines);
        ASSERT_TRUE(panel && frame) << suffix;
        // The name of a 32 by 32 rectangle in one uniform colour identifies the mesh. The pair's
        // first colour is the fill and its second the outline.
        EXPECT_EQ(panel->Name(), Ui::RectangleName({32, 32}, Ui::Color::Uniform(colours.first))) << suffix;
        EXPECT_EQ(frame->Name(), Ui::RectangleName({32, 32}, Ui::Color::Uniform(colours.second))) << suffix;
    }
}

// These constants are expected to equal the configured colours. The Configured case also expects
// the subdued outline {30,30,30} and the released elevated outline {90,60,30}, which are half of
// Disabled and half of Elevated.
const Common::Rgb Base{60, 120, 180};
const Common::Rgb Secondary{30, 60, 90};
const Common::Rgb Disabled{60, 60, 60};
const Common::Rgb Elevated{180, 120, 60};
const Common::Rgb Black{0, 0, 0};

// In the second case, any outline given as black is expected to come out as half its fill, rounded
// down per channel. For example, a fill of {11,21,31} gives {5,10,15}, and {201,101,51} gives
// {100,50,25}.
INSTANTIATE_TEST_SUITE_P(
    Button, ButtonColours,
    ::testing::Values(
        ColourCase{"Configured",
                   std::nullopt,
                   {{"/PressedFrame", {Secondary, Base}},
                    {"/PressedElevatedFrame", {Elevated, Base}},
                    {"/PressedSubduedFrame", {Disabled, {30, 30, 30}}},
                    {"/ReleasedFrame", {Base, Secondary}},
                    {"/ReleasedElevatedFrame", {Elevated, {90, 60, 30}}},
                    {"/ReleasedSubduedFrame", {Disabled, {30, 30, 30}}}}},
        ColourCase{"BlackOutlinesAreHalfTheFill",
                   std::array<Common::Rgb, 6>{Common::Rgb{201, 101, 51}, Black, Common::Rgb{11, 21, 31}, Black,
                                              Common::Rgb{101, 101, 101}, Common::Rgb{41, 81, 121}},
                   {{"/PressedFrame", {{11, 21, 31}, {5, 10, 15}}},
                    {"/PressedElevatedFrame", {{41, 81, 121}, {20, 40, 60}}},
                    {"/PressedSubduedFrame", {{101, 101, 101}, {50, 50, 50}}},
                    {"/ReleasedFrame", {{201, 101, 51}, {100, 50, 25}}},
                    {"/ReleasedElevatedFrame", {{41, 81, 121}, {20, 40, 60}}},
                    {"/ReleasedSubduedFrame", {{101, 101, 101}, {50, 50, 50}}}}}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.title; });

TEST_F(ButtonTest, AnUnreadableColourKeyBuildsNothing)
{
    // "{1,2}" has only two components, so the colour key cannot be read. Make must throw the
    // application error.
    Config().Set("Ui/ElevatedColor", "{1,2}");
    ::Test::ExpectApplicationError([] { Make(); }, "Failed to read configuration key: Ui/ElevatedColor.");
    // No renderable is filed, so the failure stops construction before any part is drawn.
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}

TEST_F(ButtonTest, IconsAreAtlasAreasAndNoIconIsTheNullImage)
{
    auto description = Description();
    // With no released icon, the released icon part is filed as Null content and still counts as
    // shown.
    description.m_releasedIcon = Tools::IconId::Nothing;
    const auto button = Ui::MakeButton(description, {});
    // Pressing and then releasing shows each look once, so both icons are filed before the checks.
    button->Press();
    button->Release();

    const auto* pressed = FiledUnder("Tool/PressedIcon", RenderedContentKind::OverlayTexturedTriangles);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->Name(), "Tool/PressedIcon");
    const auto area = m_tools->GetIconAtlas()->Find("Icon/CheckBoxDown");
    ASSERT_TRUE(area);
    // The pressed icon must sample exactly the atlas area registered for "Icon/CheckBoxDown".
    EXPECT_TRUE(UiTest::SameArea(UiTest::DrawnArea(pressed->Mesh()), *area));
    EXPECT_NE(FiledUnder("Tool/ReleasedIcon", RenderedContentKind::Null), nullptr);
    EXPECT_TRUE(Part(*button, "/ReleasedIcon").IsShown());
}

TEST_F(ButtonTest, AnIconMissingFromTheAtlasIsLoggedAndRefused)
{
    // An atlas of 16 by 16 is expected to leave out CheckBoxDown. The lookup is logged, and the
    // empty optional is then dereferenced, which throws std::bad_optional_access.
    Config().Set("Icon/AtlasSize", "{16,16}");
    EXPECT_THROW(Make(), std::bad_optional_access);
    EXPECT_THAT(m_log->Errors(), ElementsAre("Icon Icon/CheckBoxDown is not in the icon atlas."));
}

TEST_F(ButtonTest, PlacingAndStackingReachesEveryPart)
{
    const auto button = Make();
    button->SetPosition({40, 50});
    // The expected y of 49 shows that the move wraps: 50 + 65535 is 49 modulo 65536, so 65535 acts
    // as a step of -1.
    button->Move({2, 65535});
    button->SetZ(20);
    EXPECT_EQ(button->GetPosition(), (Ui::Pixels{42, 49}));
    for (Ui::IWidget* child : button->GetChildren())
    {
        EXPECT_EQ(Ui::RectangleOf(*child).GetPosition(), (Ui::Pixels{42, 49})) << child->GetName();
        EXPECT_EQ(child->GetZ(), 20) << child->GetName();
    }
    EXPECT_EQ(button->GetZ(), 20);
}

TEST_F(ButtonTest, ShowDrawsTheCurrentLookInTheCurrentState)
{
    const auto button = Make();
    const std::vector<std::string> released = {"ReleasedIcon", "ReleasedFrame"};
    button->Show();
    EXPECT_EQ(Shown(*button), released);
    // SetState alone does not change what is drawn. Only the Show that follows switches to the
    // elevated frame.
    button->SetState(0);
    button->Show();
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"ReleasedIcon", "ReleasedElevatedFrame"}));
    button->Press();
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"PressedIcon", "PressedElevatedFrame"}));
    // Release puts the state back to 1 but keeps the look it was pressed in. The plain frame
    // returns only at the next Show.
    button->Release();
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"ReleasedIcon", "ReleasedElevatedFrame"}))
        << "released in the look of the state it was in";
    EXPECT_EQ(button->GetState(), 1u);
    button->Show();
    EXPECT_EQ(Shown(*button), released);

    button->Hide();
    EXPECT_TRUE(Shown(*button).empty());
    EXPECT_FALSE(button->IsShown());
    // Once closed, the button shows nothing and stays closed.
    button->Close();
    button->Show();
    EXPECT_TRUE(Shown(*button).empty());
    EXPECT_TRUE(button->IsClosed());
}

TEST_F(ButtonTest, APushButtonReleasesItselfAfterTheLastPress)
{
    const auto button = Make();
    Heard heard(*button);
    button->Press();
    EXPECT_FALSE(button->IsReleased());
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"PressedIcon", "PressedFrame"}));
    EXPECT_THAT(heard.m_events, ElementsAre("pressed"));

    // The release is timed from the last press. The second press at 100000 moves it to 100000 +
    // 150000 = 250000, so the button is still pressed at 249999 and released at 250000.
    TickAt(100000);
    button->Press();
    TickAt(249999);
    EXPECT_FALSE(button->IsReleased()) << "the second press postponed the release";
    TickAt(250000);
    EXPECT_TRUE(button->IsReleased());
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"ReleasedIcon", "ReleasedFrame"}));
    EXPECT_THAT(heard.m_events, ElementsAre("pressed", "pressed", "released"));
    EXPECT_THAT(heard.m_ids, ::testing::Each(button->GetId()));
}

TEST_F(ButtonTest, AToggleButtonStaysPressedUntilReleased)
{
    const auto button = Make(Ui::ButtonKind::Toggle);
    Heard heard(*button);
    // Both the key's press and its release are dispatched. The toggle is pressed by the key and
    // left pressed after the key goes up.
    PushKey(SDLK_a, true);
    Dispatch();
    PushKey(SDLK_a, false);
    Dispatch();
    TickAt(1000000);
    EXPECT_FALSE(button->IsReleased()) << "neither the key's release nor time releases it";
    // A second Press while pressed reports "pressed" again. Only Release ends the toggle.
    button->Press();
    button->Release();
    EXPECT_THAT(heard.m_events, ElementsAre("pressed", "pressed", "released"));
    EXPECT_EQ(button->GetKind(), Ui::ButtonKind::Toggle);
}

TEST_F(ButtonTest, ADisabledButtonIgnoresPressReleaseAndItsKey)
{
    const auto button = Make();
    Heard heard(*button);
    // State 2 disables the button. After that, Press, the key and Release report nothing, and the
    // state stays 2.
    button->SetState(2);
    button->Press();
    PushKey(SDLK_a, true);
    Dispatch();
    button->Release();
    EXPECT_TRUE(button->IsReleased());
    EXPECT_TRUE(heard.m_events.empty());
    EXPECT_EQ(button->GetState(), 2u);
}

TEST_F(ButtonTest, DisablingAPressedButtonReleasesItOnceAndShowsItSubdued)
{
    const auto button = Make();
    Heard heard(*button);
    button->Press();
    // Disabling a pressed button releases it at once. By 200000 the 150000 timer would have fired,
    // so the single "released" event shows that the timer was dropped.
    button->SetState(2);
    EXPECT_TRUE(button->IsReleased());
    EXPECT_EQ(button->GetState(), 2u);
    TickAt(200000);
    EXPECT_THAT(heard.m_events, ElementsAre("pressed", "released")) << "the timed release was cancelled";
    button->Show();
    EXPECT_EQ(Shown(*button), (std::vector<std::string>{"ReleasedIcon", "ReleasedSubduedFrame"}));
}

TEST_F(ButtonTest, HoverTellsOfAPressOnlyWhilePressedAndEnabled)
{
    const auto button = Make();
    Heard heard(*button);
    // A hover reports "hovered". While the button is pressed, the same hover also reports "hovered
    // pressed".
    button->Hover();
    EXPECT_THAT(heard.m_events, ElementsAre("hovered"));
    button->Press();
    button->Hover();
    EXPECT_THAT(heard.m_events, ElementsAre("hovered", "pressed", "hovered", "hovered pressed"));
}

TEST_F(ButtonTest, TheShortcutWantsExactlyItsModesAndLeavesOtherKeysToLaterReactors)
{
    const auto plain = Make();
    const auto withControl = Ui::MakeButton({"Ctrl", {2, 2}, Tools::IconId::Nothing, Tools::IconId::Nothing,
                                             Ui::ButtonKind::Push, 9, Key::B, {Mode::LeftControl}},
                                            {});
    int laterA = 0;
    int laterB = 0;
    // These reactors count every key that reaches them after the buttons have refused it.
    const auto editorA = m_collector->CreateKeyReactor(Key::A, 200);
    editorA->SetPressCallback([&](Window::ModeSet) { return ++laterA, false; });
    const auto editorB = m_collector->CreateKeyReactor(Key::B, 200);
    editorB->SetPressCallback([&](Window::ModeSet) { return ++laterB, false; });

    // Control stays held when A is pressed, so the plain button, which wants no modes, refuses A.
    // With Shift also held, Control+Shift does not match the LeftControl button exactly, so B
    // passes on as well.
    PushKey(SDLK_LCTRL, true);
    PushKey(SDLK_a, true);
    PushKey(SDLK_LSHIFT, true);
    PushKey(SDLK_b, true);
    Dispatch();
    EXPECT_TRUE(plain->IsReleased());
    EXPECT_TRUE(withControl->IsReleased());
    EXPECT_EQ(laterA, 1);
    EXPECT_EQ(laterB, 1);

    // With Shift up and Control still held, B matches LeftControl exactly. The button takes B and
    // the later reactor is not called.
    PushKey(SDLK_b, false);
    PushKey(SDLK_LSHIFT, false);
    PushKey(SDLK_b, true);
    Dispatch();
    EXPECT_FALSE(withControl->IsReleased());
    EXPECT_EQ(laterB, 1) << "consumed at the user interface's priority";

    // With no mode held, A matches the plain button, so A no longer reaches the later reactor.
    PushKey(SDLK_a, false);
    PushKey(SDLK_LCTRL, false);
    PushKey(SDLK_a, true);
    Dispatch();
    EXPECT_FALSE(plain->IsReleased());
    EXPECT_EQ(laterA, 1);
}

TEST_F(ButtonTest, TheShortcutsReleaseEndsOnlyAPressItMade)
{
    const auto button = Make();
    // The key's own release ends a press the key made, before the 150000 timer runs out.
    PushKey(SDLK_a, true);
    Dispatch();
    ASSERT_FALSE(button->IsReleased());
    PushKey(SDLK_a, false);
    Dispatch();
    EXPECT_TRUE(button->IsReleased()) << "released by the key, before the timer";

    // Control+A is refused because the button wants no modes. The button is then pressed by hand,
    // and the release of A is sent afterwards.
    PushKey(SDLK_LCTRL, true);
    PushKey(SDLK_a, true);
    Dispatch();
    PushKey(SDLK_LCTRL, false);
    button->Press();
    PushKey(SDLK_a, false);
    Dispatch();
    EXPECT_FALSE(button->IsReleased()) << "the key's press was refused, so its release is not the button's";
}

struct Unreachable
{
    const char* title;
    // Puts the button in a state in which its shortcut must not fire.
    void (*prepare)(Ui::IButton&);

    friend void PrintTo(const Unreachable& value, std::ostream* stream) { *stream << value.title; }
};

class IgnoredShortcut : public ButtonTest, public ::testing::WithParamInterface<Unreachable>
{
};

TEST_P(IgnoredShortcut, DoesNotPressTheButtonAndPassesTheKeyOn)
{
    const auto button = Make();
    GetParam().prepare(*button);
    int later = 0;
    const auto editor = m_collector->CreateKeyReactor(Key::A, 200);
    // Counts the A press after the button has passed it on.
    editor->SetPressCallback([&](Window::ModeSet) { return ++later, false; });
    PushKey(SDLK_a, true);
    Dispatch();
    EXPECT_TRUE(button->IsReleased());
    EXPECT_EQ(later, 1);
}

INSTANTIATE_TEST_SUITE_P(Button, IgnoredShortcut,
                         ::testing::Values(Unreachable{"Closed", [](Ui::IButton& button) { button.Close(); }},
                                           Unreachable{"Hidden", [](Ui::IButton& button) { button.Hide(); }},
                                           Unreachable{"Disabled", [](Ui::IButton& button) { button.SetState(2); }}),
                         [](const ::testing::TestParamInfo<Unreachable>& info) { return info.param.title; });

TEST_F(ButtonTest, AButtonWithoutShortcutIsNeverPressedFromTheKeyboard)
{
    auto description = Description();
    // Key::Other stands for no shortcut. The F13 press below must not reach this button.
    description.m_shortcutKey = Key::Other;
    const auto button = Ui::MakeButton(description, {});
    PushKey(SDLK_F13, true);
    Dispatch();
    EXPECT_TRUE(button->IsReleased());
}

TEST_F(ButtonTest, AButtonGoneWhilePressedLeavesNoReleaseOrShortcutBehind)
{
    auto button = Make();
    std::vector<std::string> events;
    const auto link = button->OnReleased();
    link->SetCallback([&](std::uint64_t) { events.push_back("released"); });
    button->Press();
    // This drops the test's reference while the button is pressed. After that, neither the 150000
    // timer nor the A key may produce a release, and the link reports null.
    button.reset();
    TickAt(150000);
    PushKey(SDLK_a, true);
    Dispatch();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(link->IsNull());
}
} // namespace
