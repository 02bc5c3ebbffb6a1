// The edit box: its parts and layout (fake glyphs), and focus, typing, Backspace and the caret
// through the real input collector on SDL's dummy driver, text events pushed as UTF-8.
#include "Button.h"
#include "CompositeWidget.h"
#include "EditBox.h"
#include "FocusTokenStandIn.h"
#include "OverlayMesh.h"
#include "Text.h"
#include "UiServices.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;
using EditBoxPtr = boost::intrusive_ptr<Ui::IEditBox>;

// With 16-pixel cells, 10 × 2 cells make the 160 × 32 box. The trailing 4 comes back as the
// caret's z in the layout test.
Ui::EditBoxDescription Description(std::uint32_t maxLength = 20, std::uint32_t inputMode = Ui::AnyTextInput)
{
    return {"Name", {10, 2}, maxLength, inputMode, 4};
}

const Ui::IFrame& CaretOf(Ui::IEditBox& box)
{
    // The caret is not among the children, so it is reached through the concrete type. The
    // dynamic_cast throws std::bad_cast for any other box.
    return dynamic_cast<Ui::EditBox&>(box).Caret();
}

// What a box told its links, in order.
class Heard
{
public:
    // Subscribes to the three links when built, so it hears only what happens afterwards.
    explicit Heard(Ui::IEditBox& box) : m_id(box.GetId())
    {
        Listen(box.OnTextChanged(), "changed");
        Listen(box.OnFocusGained(), "gained");
        Listen(box.OnFocusLost(), "lost");
    }

    std::vector<std::string> m_events;

private:
    void Listen(boost::intrusive_ptr<Ui::IUiLink> link, std::string event)
    {
        // A callback carrying another widget's id is recorded as "foreign id", so a wrong id shows
        // up in the expected sequence.
        link->SetCallback([this, event](std::uint64_t id) { m_events.push_back(id == m_id ? event : "foreign id"); });
        // Keeping the links keeps the callbacks subscribed for as long as this object lives.
        m_links.push_back(std::move(link));
    }

    std::uint64_t m_id;
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_links;
};

class EditBoxLayout : public UiTest::WithFakeGlyphs
{
};

TEST_F(EditBoxLayout, IsALabelOverAFramedPanelWithACaretOutsideItsParts)
{
    const auto box = Ui::MakeEditBox(Description());
    std::vector<std::string> children;
    for (const Ui::IWidget* child : box->GetChildren())
    {
        children.push_back(child->GetName());
    }
    // Exactly two children; the caret is held apart from them.
    EXPECT_THAT(children, ElementsAre("Name/TextLabel", "Name/Panel"));
    EXPECT_EQ(box->GetSize(), (Ui::Pixels{160, 32}));
    EXPECT_EQ(box->GetZDepth(), 2);
    const auto& label = dynamic_cast<const Ui::IText&>(*box->GetChildren()[0]);
    EXPECT_EQ(label.GetStyle(), Ui::MakeTextStyle(Ui::TextSize::Large));
    EXPECT_EQ(label.GetText(), L"");

    const auto& caret = CaretOf(*box);
    EXPECT_EQ(caret.GetName(), "Name/Cursor");
    EXPECT_EQ(caret.GetSize(), (Ui::Pixels{16, 2}));
    box->SetZ(9);
    EXPECT_EQ(label.GetZ(), 9);
    EXPECT_EQ(box->GetChildren()[1]->GetZ(), 9);
    // The box's SetZ reaches the label and the panel but not the caret.
    EXPECT_EQ(caret.GetZ(), 4) << "the caret keeps the z it was made with";

    box->Show();
    // Renderables are looked up by a name built from the size and colour. The fill and the outline
    // both span the full 160 × 32.
    EXPECT_NE(m_prism->Renderable(Ui::RectangleName({160, 32}, Ui::Color::Uniform({15, 30, 45})),
                                  RenderedContentKind::OverlayTriangles),
              nullptr)
        << "filled with the background colour";
    EXPECT_NE(m_prism->Renderable(Ui::RectangleName({160, 32}, Ui::Color::Uniform({60, 120, 180})),
                                  RenderedContentKind::OverlayLines),
              nullptr)
        << "outlined in the base colour";

    box->Close();
    EXPECT_FALSE(box->IsShown());
    EXPECT_TRUE(label.IsClosed());
    EXPECT_TRUE(box->GetChildren()[1]->IsClosed());
    // Close closes both children but leaves the caret open.
    EXPECT_FALSE(caret.IsClosed());
}

TEST_F(EditBoxLayout, TheBuilderReadsItsKeysInOrderAndNamesTheFirstUnreadable)
{
    const std::vector<std::string> keys = {"Ui/Font/CellSize", "Ui/Font/Foreground", "Ui/Font/Shadow",
                                           "Ui/BackgroundColor", "Ui/BaseColor"};
    for (const auto& key : keys)
    {
        // Every key is first set to a value the builder cannot read.
        Config().Set(key, "{300,1,1}");
    }
    // Each pass repairs only the key it expects to fail. An error naming a later key first would
    // fail the match, which shows the keys are read in this order.
    for (const auto& key : keys)
    {
        ::Test::ExpectApplicationError([] { Ui::MakeEditBox(Description()); }, "Failed to read configuration key: " + key + ".");
        // The cell size takes two values and the colours take three.
        Config().Set(key, key == "Ui/Font/CellSize" ? "{16,16}" : "{1,2,3}");
    }
    // After the last pass every build has been refused, so a count of zero shows that refused
    // builds leave nothing behind.
    EXPECT_EQ(m_prism->RenderableCount(), 0u) << "a refused build makes nothing";
}

TEST_F(EditBoxLayout, TheLabelIsInsetByHalfTheRoomTheCapHeightLeaves)
{
    struct Case
    {
        const char* cellSize;
        Ui::Pixels labelAt;
    };
    // Cap height 10 in a box one cell high. At 7 pixels that leaves -3: the inset is -1, truncated
    // toward zero.
    const Case cases[] = {{"{16,16}", {103, 53}}, {"{16,7}", {99, 49}}};
    for (const auto& entry : cases)
    {
        Config().Set("Ui/Font/CellSize", entry.cellSize);
        auto description = Description();
        description.m_cells = {10, 1};
        const auto box = Ui::MakeEditBox(description);
        box->SetPosition({100, 50});
        EXPECT_EQ(box->GetPosition(), (Ui::Pixels{100, 50})) << entry.cellSize;
        EXPECT_EQ(Ui::RectangleOf(*box->GetChildren()[0]).GetPosition(), entry.labelAt) << entry.cellSize;

        // 65535 wraps in 16-bit unsigned arithmetic, so this moves by (+5, −1): the box goes from
        // y 50 to 49.
        box->Move({5, 65535});
        EXPECT_EQ(box->GetPosition(), (Ui::Pixels{105, 49})) << entry.cellSize;
        EXPECT_EQ(Ui::RectangleOf(*box->GetChildren()[0]).GetPosition(),
                  (Ui::Pixels{static_cast<unsigned short>(entry.labelAt.m_x + 5),
                              static_cast<unsigned short>(entry.labelAt.m_y - 1)}))
            << entry.cellSize;
    }
}

TEST_F(EditBoxLayout, SetTextShowsExactlyTheTextAndFiresNothing)
{
    const std::wstring texts[] = {L"far longer than four", L"letters", L""};
    // Text longer than the limit of 4 and not an integer is used to show that SetText bypasses
    // both checks.
    const auto box = Ui::MakeEditBox(Description(4, Ui::IntegerInput));
    Heard heard(*box);
    for (const auto& text : texts)
    {
        box->SetText(text);
        EXPECT_EQ(box->GetText(), text);
    }
    EXPECT_TRUE(heard.m_events.empty());
}

class EditBoxInput : public UiTest::WithInput
{
protected:
    static void Type(const std::string& utf8) { ::Test::SendEvent(::Test::TextEvent(utf8)); }
    void PressBackspace()
    {
        // Press and release are both queued before a single dispatch handles them.
        PushKey(SDLK_BACKSPACE, true);
        PushKey(SDLK_BACKSPACE, false);
        Dispatch();
    }

    // A token shared by tests that only need the box to hold the focus.
    UiTest::FocusTokenStandIn m_token;
};

TEST_F(EditBoxInput, ATokenTurnsTextInputOnAndIsHeldUntilANullOne)
{
    for (const bool passive : {false, true})
    {
        SCOPED_TRACE(passive ? "a token that only takes note" : "a token that hands the focus back");
        // The flag chooses between the two kinds of token named in the trace.
        UiTest::FocusTokenStandIn token(passive);
        const auto box = Ui::MakeEditBox(Description());
        Heard heard(*box);

        // Gaining the focus turns on SDL text input, fires "gained" and tells the token about the
        // box.
        box->SetFocus(token.Handle());
        EXPECT_TRUE(box->HasFocus());
        EXPECT_TRUE(SDL_IsTextInputActive());
        EXPECT_THAT(heard.m_events, ElementsAre("gained"));
        ASSERT_FALSE(token.m_told.empty());
        EXPECT_EQ(token.m_told.front(), box.get());

        UiTest::FocusTokenStandIn second;
        // While the box is focused, a second token is neither told nor kept.
        box->SetFocus(second.Handle());
        EXPECT_TRUE(second.m_told.empty()) << "a second token is ignored";
        Type("a");
        Dispatch();
        // One letter typed gives one letter, so only one text reactor is listening.
        EXPECT_EQ(box->GetText(), L"a") << "one text reactor";
        EXPECT_THAT(heard.m_events, ElementsAre("gained", "changed"));

        // A null token drops the focus, turns text input off and fires "lost".
        box->SetFocus(nullptr);
        EXPECT_FALSE(box->HasFocus());
        EXPECT_FALSE(SDL_IsTextInputActive());
        EXPECT_THAT(heard.m_events, ElementsAre("gained", "changed", "lost"));
        PressBackspace();
        EXPECT_EQ(box->GetText(), L"a") << "the Backspace reactor is gone";
    }
}

// Once per loss: told again, from its own focus-lost handlers or by a token that passes the focus
// round, the box has nothing more to lose, and it leaves text input to whichever box has it.
TEST_F(EditBoxInput, ANullTokenTellsOfALossOnlyWhenTheBoxHadTheFocus)
{
    const auto box = Ui::MakeEditBox(Description());
    Heard heard(*box);
    // Stands in for another box that has turned text input on.
    SDL_StartTextInput();
    // The box never had the focus, so it leaves text input on and fires nothing.
    box->SetFocus(nullptr);
    EXPECT_TRUE(SDL_IsTextInputActive()) << "another box's";
    EXPECT_TRUE(heard.m_events.empty());

    box->SetFocus(m_token.Handle());
    box->SetFocus(nullptr);
    // A second loss in a row is silent.
    box->SetFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_THAT(heard.m_events, ElementsAre("gained", "lost"));
}

struct Typing
{
    const char* title;
    std::uint32_t inputMode;
    std::uint32_t maxLength;
    std::vector<std::string> inputs;
    std::wstring shown;
    // The number of "changed" events expected, one per input that the box accepted.
    std::size_t changes;
};

TEST_F(EditBoxInput, TypedTextIsAppendedWithinTheLimitsOfItsMode)
{
    // Any-text input takes an input whole while the box is under its limit and refuses it once
    // full: "abc" (3), then "defg" (7), then "h" is dropped, giving 2 changes. Integer input
    // instead cuts at the limit ("12345" to "123"). Below the limit, an input whose characters are
    // all dropped still counts as a change: the four inputs of the letters case give four.
    const Typing cases[] = {
        {"UTF-8 becomes one character per code point", Ui::AnyTextInput, 20, {"Zo\xC3\xAB"}, L"Zo\u00EB", 1},
        {"two, three and four bytes", Ui::AnyTextInput, 20, {"\xC3\x9F", "\xD0\x96", "\xE2\x82\xAC"}, L"\u00DF\u0416\u20AC", 3},
        {"the limit counts code points", Ui::AnyTextInput, 4, {"\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9", "\xC3\xA9"},
         L"\u00E9\u00E9\u00E9\u00E9", 2},
        {"the input crossing the limit is taken whole", Ui::AnyTextInput, 4, {"abc", "defg", "h"}, L"abcdefg", 2},
        {"a sign and digits up to the limit", Ui::IntegerInput, 3, {"-12", "3"}, L"-12", 1},
        {"a sign only into an empty box", Ui::IntegerInput, 5, {"5", "-7"}, L"57", 2},
        {"letters, a second sign and other digits never appear", Ui::IntegerInput, 5,
         {"-1-2a", "\xD9\xA3", "x", "b-"}, L"-12", 4},
        {"the sign counts only as the first character", Ui::IntegerInput, 5, {"a-1"}, L"1", 1},
        {"a longer input is cut at the limit", Ui::IntegerInput, 3, {"12345"}, L"123", 1},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        const auto box = Ui::MakeEditBox(Description(entry.maxLength, entry.inputMode));
        // The focus is taken before Heard subscribes, so "gained" is not recorded.
        box->SetFocus(m_token.Handle());
        Heard heard(*box);
        for (const auto& input : entry.inputs)
        {
            Type(input);
        }
        Dispatch();
        EXPECT_EQ(box->GetText(), entry.shown);
        EXPECT_EQ(heard.m_events, std::vector<std::string>(entry.changes, "changed"));
        // Giving up the focus turns text input off before the next case's box takes it.
        box->SetFocus(nullptr);
    }
}

TEST_F(EditBoxInput, EachBackspaceRemovesTheLastCodePointAndAnEmptyBoxStaysSilent)
{
    const auto box = Ui::MakeEditBox(Description());
    box->SetFocus(m_token.Handle());
    // Seven bytes making four code points, added as one change before Heard subscribes.
    Type("Zo\xC3\xAB\xE2\x82\xAC");
    Dispatch();
    Heard heard(*box);
    std::vector<std::wstring> seen;
    for (int press = 0; press < 5; ++press)
    {
        PressBackspace();
        seen.push_back(box->GetText());
    }
    EXPECT_THAT(seen, ElementsAre(L"Zo\u00EB", L"Zo", L"Z", L"", L""));
    // Five presses give four changes; the press on the empty box is silent.
    EXPECT_EQ(heard.m_events, std::vector<std::string>(4, "changed"));
}

// The one test on the real clock. The repeater reads the clock itself, and the test's stamps come
// a little later, in the change's callback, by however long the machine takes to get there; so
// what is checked holds whatever that lag: no stamp before the repeater's own moment, and none of
// its moments outside the hold.
TEST_F(EditBoxInput, AHeldBackspaceWaitsBeforeRepeatingAndTheReleaseRearmsIt)
{
    using Clock = std::chrono::steady_clock;
    const auto box = Ui::MakeEditBox(Description(100));
    box->SetFocus(m_token.Handle());
    // Sixty letters under a limit of 100, enough for every deletion an 800 ms hold can make.
    box->SetText(std::wstring(60, L'x'));
    std::vector<Clock::time_point> deletions;
    const auto link = box->OnTextChanged();
    link->SetCallback([&](std::uint64_t) { deletions.push_back(Clock::now()); });
    // How long the key was held at most: from before the press to after the release.
    const auto holdFor = [&](std::chrono::milliseconds duration) {
        const auto start = Clock::now();
        PushKey(SDLK_BACKSPACE, true);
        do
        {
            Dispatch();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (Clock::now() - start < duration);
        PushKey(SDLK_BACKSPACE, false);
        Dispatch();
        // Measured after the release, so the figure is an upper bound on the hold.
        return Clock::now() - start;
    };

    const auto held = holdFor(std::chrono::milliseconds(800));
    ASSERT_GE(deletions.size(), 2u) << "one at the press and at least one repeat";
    // The first delay starts at the first poll after the press's deletion.
    EXPECT_GE(deletions[1] - deletions[0], std::chrono::milliseconds(350));
    // One at the press, one after the first delay, then at most one per interval.
    const auto mostRepeats = (held - std::chrono::milliseconds(350)) / std::chrono::milliseconds(50);
    EXPECT_LE(deletions.size(), static_cast<std::size_t>(2 + mostRepeats));
    // Each change removes exactly one letter.
    EXPECT_EQ(box->GetText().size(), 60 - deletions.size());

    // A short hold fires once; a busy machine may stretch it past the first delay, so what is
    // checked is that no repeat comes sooner than that delay after the press.
    deletions.clear();
    holdFor(std::chrono::milliseconds(150));
    ASSERT_GE(deletions.size(), 1u);
    // The spacing is checked only if a repeat actually happened.
    if (deletions.size() > 1)
    {
        EXPECT_GE(deletions[1] - deletions[0], std::chrono::milliseconds(350))
            << "after the release the first delay starts again";
    }
}

TEST_F(EditBoxInput, WhileFocusedNoOtherKeyReachesAReactor)
{
    const auto box = Ui::MakeEditBox(Description());
    const auto button = Ui::MakeButton(
        {"Save", {2, 2}, Tools::IconId::Nothing, Tools::IconId::Nothing, Ui::ButtonKind::Push, 0, Window::Key::S, {}}, {});
    int presses = 0;
    const auto pressed = button->OnPressed();
    pressed->SetCallback([&](std::uint64_t) { ++presses; });
    std::vector<std::string> keys;
    std::vector<boost::intrusive_ptr<Window::IKeyReactor>> reactors;
    for (const auto& [key, name] : {std::pair{Window::Key::Return, "Return"}, std::pair{Window::Key::Delete, "Delete"}})
    {
        auto reactor = m_collector->CreateKeyReactor(key, 100);
        // The comma operator records the key's name and then returns true.
        reactor->SetPressCallback([&keys, name = std::string(name)](Window::ModeSet) { return keys.push_back(name), true; });
        reactors.push_back(std::move(reactor));
    }
    // A keyboard sends the text of a key only while text input is on.
    const auto typeS = [] {
        PushKey(SDLK_s, true);
        if (SDL_IsTextInputActive())
        {
            Type("s");
        }
        PushKey(SDLK_s, false);
        for (const SDL_Keycode key : {SDLK_RETURN, SDLK_DELETE})
        {
            PushKey(key, true);
            PushKey(key, false);
        }
    };

    // While the box is focused, it takes the S as text, and neither the button's shortcut nor the
    // two reactors fire.
    box->SetFocus(m_token.Handle());
    typeS();
    Dispatch();
    EXPECT_EQ(box->GetText(), L"s");
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(keys.empty());

    box->SetFocus(nullptr);
    // With the focus gone, text input is off, so no text event is sent and the S reaches the
    // shortcut.
    typeS();
    Dispatch();
    EXPECT_EQ(box->GetText(), L"s");
    EXPECT_EQ(presses, 1) << "without the focus the shortcut works";
    EXPECT_THAT(keys, ElementsAre("Return", "Delete"));
}

TEST_F(EditBoxInput, TheCaretBlinksOnlyWhileFocusedInTheFirstHalfOfEachPeriod)
{
    struct Moment
    {
        std::uint64_t microseconds;
        bool shown;
    };
    // "Ui/EditCursorBlinkRateMs" 333.
    const Moment moments[] = {{0, true},           {166499, true},  {166500, false}, {332999, false},
                              {333000, true},      {499499, true},  {499500, false}, {10 * 333000 + 1, true}};
    const auto box = Ui::MakeEditBox(Description());
    m_clock->SetNow(0);
    box->Show();
    EXPECT_FALSE(CaretOf(*box).IsShown()) << "without the focus";

    box->SetFocus(m_token.Handle());
    for (const auto& moment : moments)
    {
        m_clock->SetNow(moment.microseconds);
        // Show is called after each clock change; the caret's visibility is checked only after it.
        box->Show();
        EXPECT_EQ(CaretOf(*box).IsShown(), moment.shown) << moment.microseconds;
    }
    EXPECT_NE(m_prism->Renderable(Ui::RectangleName({16, 2}, Ui::Color::Uniform({250, 250, 250})),
                                  RenderedContentKind::OverlayLines),
              nullptr)
        << "outlined in the text colour";

    // Time 0 would show the caret while focused, so hiding it here can only come from the Close.
    m_clock->SetNow(0);
    box->Close();
    box->Show();
    EXPECT_FALSE(CaretOf(*box).IsShown()) << "closed";
}

TEST_F(EditBoxInput, TheCaretStandsAtTheBottomRightOfTheText)
{
    const auto box = Ui::MakeEditBox(Description());
    box->SetPosition({100, 50});
    const auto& label = Ui::RectangleOf(*box->GetChildren()[0]);
    box->SetFocus(m_token.Handle());
    m_clock->SetNow(0);
    box->Show();
    const std::uint16_t capHeight = dynamic_cast<const Ui::IText&>(*box->GetChildren()[0]).GetCapHeight();
    // With empty text the label is one pixel wide, so the caret starts one pixel in. It sits at
    // the label's y plus the cap height.
    EXPECT_EQ(CaretOf(*box).GetPosition(), (Ui::Pixels{static_cast<unsigned short>(label.GetPosition().m_x + 1),
                                                       static_cast<unsigned short>(label.GetPosition().m_y + capHeight)}))
        << "an empty text is one pixel wide";

    Type("Zo\xC3\xAB");
    Dispatch();
    box->Show();
    // A separate text with the same string and style supplies the width the caret should follow.
    const auto same = Ui::MakeText("Same", L"Zo\u00EB", Ui::MakeTextStyle(Ui::TextSize::Large), 0);
    same->Show();
    EXPECT_EQ(CaretOf(*box).GetPosition(),
              (Ui::Pixels{static_cast<unsigned short>(label.GetPosition().m_x + same->GetSize().m_x),
                          static_cast<unsigned short>(label.GetPosition().m_y + capHeight)}));
}

// The label's room in a box 160 pixels wide: the box less the label's inset on either side, and
// while focused less the caret (16 pixels) after it.
TEST_F(EditBoxInput, ATextLongerThanTheBoxShowsItsStartOrWhileFocusedItsEndWithTheCaretInside)
{
    const auto box = Ui::MakeEditBox(Description(400));
    box->SetPosition({100, 50});
    const auto& label = dynamic_cast<const Ui::IText&>(*box->GetChildren()[0]);
    // The label is inset by half of what the cap height leaves of the 32-pixel height.
    const int inset = (32 - label.GetCapHeight()) / 2;
    const std::wstring text(60, L'W');
    box->SetText(text);
    const auto letter = m_tools->GetGlyphAtlas()->GetGlyph(L'W', Ui::FontOf(label.GetStyle()));
    const auto& mesh = [this]() -> const ::Test::FakeMesh& {
        return m_prism->Renderable("Name/TextLabel", RenderedContentKind::OverlayText)->Mesh();
    };

    box->Show();
    EXPECT_EQ(box->GetText(), text);
    EXPECT_EQ(label.GetSize().m_x, 160 - 2 * inset);
    // The first vertex's u equals the glyph's uMin, so the first letter is drawn whole.
    EXPECT_EQ(mesh().m_vertices.front().uv.m_x, letter.m_uv.m_uMin) << "the first letter whole";
    // Fewer than four vertices per letter means some letters are not drawn.
    EXPECT_LT(mesh().m_vertices.size(), 4 * text.size());

    box->SetFocus(m_token.Handle());
    m_clock->SetNow(0);
    box->Show();
    EXPECT_EQ(label.GetSize().m_x, 160 - 2 * inset - 16);
    // The last letter's top-right corner at the end of the room (800 pixels span 2 units).
    EXPECT_FLOAT_EQ(mesh().m_vertices[mesh().m_vertices.size() - 3].position.m_x * 400, 160 - 2 * inset - 16)
        << "the last letter at the end";
    // While focused, the end of the text is aligned instead, so the first visible letter is
    // clipped.
    EXPECT_GT(mesh().m_vertices.front().uv.m_x, letter.m_uv.m_uMin) << "the first letter shown cut";
    const auto& caret = CaretOf(*box);
    EXPECT_TRUE(caret.IsShown());
    // The caret's right edge meets the box's right side less the inset.
    EXPECT_EQ(caret.GetPosition().m_x + caret.GetSize().m_x, 100 + 160 - inset);

    // Typing keeps the end in view.
    Type("a");
    Dispatch();
    box->Show();
    EXPECT_EQ(box->GetText(), text + L"a");
    EXPECT_EQ(label.GetSize().m_x, 160 - 2 * inset - 16);
    EXPECT_EQ(caret.GetPosition().m_x + caret.GetSize().m_x, 100 + 160 - inset);

    // Without the focus the start shows again.
    box->SetFocus(nullptr);
    box->Show();
    // Once the focus is lost, the first letter is drawn whole again.
    EXPECT_EQ(mesh().m_vertices.front().uv.m_x, letter.m_uv.m_uMin);
}
} // namespace
