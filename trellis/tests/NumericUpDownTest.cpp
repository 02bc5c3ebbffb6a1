// The numeric up-down: its parts and layout, the start-up step, clamping and its events, and
// typing and stepping through the real input collector (text, Backspace and shortcut keys pushed
// through SDL).
#include "FocusTokenStandIn.h"
#include "NumericUpDown.h"
#include "TitledWindow.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/ExpectApplicationError.h>
#include <trellis/Button.h>
#include <trellis/EditBox.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using UpDownPtr = boost::intrusive_ptr<Ui::INumericUpDown>;

// The 32-bit extremes serve as an unbounded range and as values beyond any range, which SetValue
// must clamp.
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

Ui::NumericUpDownDescription Description(Ui::ValueRange range)
{
    // The up-down is named "Size". U steps up and D steps down, as the stepping test shows.
    return {"Size", range, 4, 3, 2, 6, Window::Key::U, Window::Key::D};
}

// The box is the third child, after the two buttons, and the cast throws std::bad_cast if that
// child is not an edit box.
Ui::IEditBox& EditOf(Ui::INumericUpDown& upDown)
{
    return dynamic_cast<Ui::IEditBox&>(*upDown.GetChildren()[2]);
}

// Index 0 is the up button and index 1 the down button.
Ui::IButton& ButtonOf(Ui::INumericUpDown& upDown, std::size_t index)
{
    return dynamic_cast<Ui::IButton&>(*upDown.GetChildren()[index]);
}

// Picks which of the up-down's two links a Heard listens on.
enum class Event
{
    Changed,
    Settled,
};

// The values the up-down told its link of, in order, and the text the box showed at each event.
class Heard
{
public:
    // On each event, checks that the id passed is the up-down's own, then stores the value and the
    // box's text as they stand at that moment. This shows whether the text was written before or
    // after the event. The callback captures this, so a Heard must stay where it was built for as
    // long as its link lives.
    explicit Heard(Ui::INumericUpDown& upDown, Event event = Event::Changed)
        : m_upDown(upDown), m_link(event == Event::Changed ? upDown.OnValueChanged() : upDown.OnValueSettled())
    {
        m_link->SetCallback([this](std::uint64_t id) {
            EXPECT_EQ(id, m_upDown.GetId());
            m_values.push_back(m_upDown.GetValue());
            m_texts.push_back(EditOf(m_upDown).GetText());
        });
    }

    std::vector<std::int32_t> m_values;
    std::vector<std::wstring> m_texts;

private:
    Ui::INumericUpDown& m_upDown;
    // Kept so the link, and with it the callback, lasts as long as this object.
    boost::intrusive_ptr<Ui::IUiLink> m_link;
};

class NumericUpDownTest : public UiTest::WithInput
{
protected:
    // Queues a text input event, which reaches the box only at the next Dispatch.
    static void Type(const std::string& utf8) { ::Test::SendEvent(::Test::TextEvent(utf8)); }
    // Each press is followed by its release, and all of them are dispatched together at the end.
    void Backspace(int presses = 1)
    {
        for (int press = 0; press < presses; ++press)
        {
            PushKey(SDLK_BACKSPACE, true);
            PushKey(SDLK_BACKSPACE, false);
        }
        Dispatch();
    }
    // Focuses the box and empties it as a user would, with Backspace.
    void Empty(Ui::INumericUpDown& upDown)
    {
        // The box gets the focus first so the key presses reach it, and one Backspace per
        // character leaves it empty.
        EditOf(upDown).SetFocus(m_token.Handle());
        Backspace(static_cast<int>(EditOf(upDown).GetText().size()));
    }

    // Handle passed to SetFocus to give the box the keyboard; SetFocus(nullptr) takes the keyboard
    // away again.
    UiTest::FocusTokenStandIn m_token;
};

TEST_F(NumericUpDownTest, IsAnIntegerBoxWithTwoStackedButtonsToItsRight)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 100}));
    std::vector<std::string> children;
    for (const Ui::IWidget* child : upDown->GetChildren())
    {
        children.push_back(child->GetName());
    }
    EXPECT_THAT(children, ElementsAre("Size/UpButton", "Size/DownButton", "Size/Panel"));
    EXPECT_EQ(EditOf(*upDown).GetSize(), (Ui::Pixels{64, 48}));
    EXPECT_EQ(ButtonOf(*upDown, 0).GetSize(), (Ui::Pixels{32, 32})) << "the up button takes the odd cell";
    EXPECT_EQ(ButtonOf(*upDown, 1).GetSize(), (Ui::Pixels{32, 16}));
    EXPECT_EQ(ButtonOf(*upDown, 0).GetKind(), Ui::ButtonKind::Push);
    EXPECT_EQ(upDown->GetSize(), (Ui::Pixels{96, 48}));
    EXPECT_EQ(upDown->GetZDepth(), 2);

    upDown->SetPosition({10, 20});
    EXPECT_EQ(upDown->GetPosition(), (Ui::Pixels{10, 20}));
    EXPECT_EQ(EditOf(*upDown).GetPosition(), (Ui::Pixels{10, 20}));
    // Both buttons start at x 10 + 64 = 74. The down button sits below the 32-pixel-high up
    // button, at y 20 + 32 = 52.
    EXPECT_EQ(ButtonOf(*upDown, 0).GetPosition(), (Ui::Pixels{74, 20}));
    EXPECT_EQ(ButtonOf(*upDown, 1).GetPosition(), (Ui::Pixels{74, 52}));
    // Move shifts every part by (1, 2), so the down button goes to (75, 54).
    upDown->Move({1, 2});
    EXPECT_EQ(upDown->GetPosition(), (Ui::Pixels{11, 22}));
    EXPECT_EQ(ButtonOf(*upDown, 1).GetPosition(), (Ui::Pixels{75, 54}));

    // Unlike a menu's separators, every part takes exactly the up-down's z.
    upDown->SetZ(12);
    for (const Ui::IWidget* child : upDown->GetChildren())
    {
        EXPECT_EQ(child->GetZ(), 12) << child->GetName();
    }
    // Closing hides the up-down and closes each of its parts.
    upDown->Close();
    EXPECT_FALSE(upDown->IsShown());
    for (const Ui::IWidget* child : upDown->GetChildren())
    {
        EXPECT_TRUE(child->IsClosed()) << child->GetName();
    }
}

TEST_F(NumericUpDownTest, TheButtonsShowTheArrowIcons)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 100}));
    const struct
    {
        const char* image;
        Tools::IconId icon;
    } icons[] = {{"Size/UpButton/PressedIcon", Tools::IconId::UpButtonDown},
                 {"Size/UpButton/ReleasedIcon", Tools::IconId::UpButtonUp},
                 {"Size/DownButton/PressedIcon", Tools::IconId::DownButtonDown},
                 {"Size/DownButton/ReleasedIcon", Tools::IconId::DownButtonUp}};
    // Images are filed when first shown, the pressed ones at the press.
    upDown->Show();
    // Pressing both buttons files their pressed icons, so all four images exist for the checks
    // below.
    ButtonOf(*upDown, 0).Press();
    ButtonOf(*upDown, 1).Press();
    for (const auto& entry : icons)
    {
        // Each icon's atlas area is looked up by its key and must be exactly the area that the
        // renderable's mesh draws.
        const auto area = m_tools->GetIconAtlas()->Find(m_tools->GetIconInfo(entry.icon).m_key);
        ASSERT_TRUE(area) << entry.image;
        const auto* renderable = m_prism->Renderable(entry.image, Vulkan::RenderedContentKind::OverlayTexturedTriangles);
        ASSERT_NE(renderable, nullptr) << entry.image;
        EXPECT_TRUE(UiTest::SameArea(UiTest::DrawnArea(renderable->Mesh()), *area)) << entry.image;
    }
}

// One start-up case: the range given, and the value and text the up-down starts with.
struct StartUp
{
    Ui::ValueRange range;
    std::int32_t value;
    std::wstring shown;
    // A value beyond each end, and where SetValue puts it.
    Ui::ValueRange ordered;
};

// The box shows the value it starts with, also where the step left the range and was clamped
// silently, or was 0: drawn empty, a dialog's size field looked unset while it held a number.
TEST_F(NumericUpDownTest, StartsAQuarterOfTheRangesSumAwayFromZeroAndShowsIt)
{
    // The start value is the sum of the limits divided by 4, taken as a signed byte and clamped
    // into the range. For example, (0 + 10) / 4 = 2 and (1 + 255) / 4 = 64 stay as they are, and
    // (Lowest + Highest) / 4 = -1 / 4 = 0. For (Lowest, Lowest + 1), -4294967295 / 4 =
    // -1073741823, whose low byte is 1; that is above the maximum, so the value becomes Lowest +
    // 1.
    const StartUp cases[] = {
        {{0, 10}, 2, L"2", {0, 10}},
        {{1, 255}, 64, L"64", {1, 255}},
        {{0, 3}, 0, L"0", {0, 3}},
        // 1001 / 4 = 250, whose low byte is the step -6: below the minimum, so silently 1.
        {{1, 1000}, 1, L"1", {1, 1000}},
        // 140 / 4 = 35, below the minimum: 40.
        {{40, 100}, 40, L"40", {40, 100}},
        // Swapped to (5, 10): the step 3 lands below 5.
        {{10, 5}, 5, L"5", {5, 10}},
        {{Lowest, Highest}, 0, L"0", {Lowest, Highest}},
        // The sum taken in 64 bits: 4294967293 / 4 has the low byte -1.
        {{Highest - 1, Highest}, Highest - 1, std::to_wstring(Highest - 1), {Highest - 1, Highest}},
        {{Lowest, Lowest + 1}, Lowest + 1, std::to_wstring(Lowest + 1), {Lowest, Lowest + 1}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(std::to_string(entry.range.m_minimum) + ", " + std::to_string(entry.range.m_maximum));
        const auto upDown = Ui::MakeNumericUpDown(Description(entry.range));
        EXPECT_EQ(upDown->GetValue(), entry.value);
        EXPECT_EQ(EditOf(*upDown).GetText(), entry.shown);
        // The value it holds: nothing to tell, and the box shows it still.
        Heard heard(*upDown);
        upDown->SetValue(entry.value);
        EXPECT_TRUE(heard.m_values.empty());
        EXPECT_EQ(EditOf(*upDown).GetText(), entry.shown);
        // Clamping works against the ordered range: for (10, 5), Highest becomes 10 and Lowest
        // becomes 5.
        upDown->SetValue(Highest);
        EXPECT_EQ(upDown->GetValue(), entry.ordered.m_maximum);
        upDown->SetValue(Lowest);
        EXPECT_EQ(upDown->GetValue(), entry.ordered.m_minimum);
    }
}

// For (0, 255) the limit 255 allows 3 characters, so typing 0001 keeps 000. For (-5, 10) the low
// 16 bits of -5 have 5 digits, so -00051 keeps -0005.
TEST_F(NumericUpDownTest, TheBoxTakesAsManyCharactersAsTheLimitsLow16BitsHaveDigits)
{
    const struct
    {
        Ui::ValueRange range;
        const char* typed;
        std::wstring shown;
    } cases[] = {
        // Zeros, so the value (the minimum once the box is empty) stays and the text stays as typed.
        {{0, 255}, "0001", L"000"},
        // -5 is 65531 in its low 16 bits.
        {{-5, 10}, "-00051", L"-0005"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.typed);
        const auto upDown = Ui::MakeNumericUpDown(Description(entry.range));
        Empty(*upDown);
        Type(entry.typed);
        Dispatch();
        EXPECT_EQ(EditOf(*upDown).GetText(), entry.shown);
        // Each kept text reads as the minimum, 0 and -5 respectively, so the value equals the
        // minimum either way.
        EXPECT_EQ(upDown->GetValue(), entry.range.m_minimum);
        // Takes the keyboard back from the box before the next case builds a fresh up-down.
        EditOf(*upDown).SetFocus(nullptr);
    }
}

// The start value for (0, 10) is 2. From there the up button gives 3, U gives 4, D gives 3 and the
// down button gives 2, one step each.
TEST_F(NumericUpDownTest, StepsOfTheButtonsAndTheirKeysAreOneAndStopSilentlyAtTheEnds)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 10}));
    Heard heard(*upDown);
    ButtonOf(*upDown, 0).Press();
    PushKey(SDLK_u, true);
    PushKey(SDLK_u, false);
    Dispatch();
    EXPECT_EQ(upDown->GetValue(), 4);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"4");
    PushKey(SDLK_d, true);
    PushKey(SDLK_d, false);
    Dispatch();
    ButtonOf(*upDown, 1).Press();
    EXPECT_THAT(heard.m_values, ElementsAre(3, 4, 3, 2));
    EXPECT_THAT(heard.m_texts, ElementsAre(L"2", L"3", L"4", L"3")) << "the event comes before the text";
    EXPECT_EQ(EditOf(*upDown).GetText(), L"2");

    // At the maximum the up button neither changes the value nor fires.
    upDown->SetValue(10);
    heard.m_values.clear();
    ButtonOf(*upDown, 0).Press();
    EXPECT_EQ(upDown->GetValue(), 10);
    EXPECT_TRUE(heard.m_values.empty()) << "at the maximum the up button changes nothing";
}

// A step's listener may remove the up-down from its window, whose next walk lets go of it, before
// the step has written the new value into the box.
TEST_F(NumericUpDownTest, AShortcutStepWhoseListenerReleasesTheUpDownEndsSafely)
{
    // The window takes the up-down, and once the block below ends the test keeps only its id and
    // its link.
    const auto window = Ui::MakeTitledWindow({"Tools", {14, 16}, {0, 0}, L"Tools", 0, 0});
    std::uint64_t id = 0;
    boost::intrusive_ptr<Ui::IUiLink> changed;
    {
        // The test's own pointer dies with this block, so the window's content is what keeps the
        // up-down alive.
        const auto upDown = Ui::MakeNumericUpDown(Description({0, 10}));
        id = upDown->GetId();
        changed = upDown->OnValueChanged();
        window->AddContent(upDown);
    }
    int steps = 0;
    // Removing the up-down by id and then reading the window's children both happen inside the
    // step.
    changed->SetCallback([&](std::uint64_t) {
        ++steps;
        window->RemoveContent(id);
        window->GetChildren();
    });

    PushKey(SDLK_u, true);
    PushKey(SDLK_u, false);
    Dispatch();

    // The U shortcut steps once. The link turning null shows the up-down was destroyed once the
    // step returned.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(changed->IsNull()) << "released once the step is over";
}

// 12 clamps to 10 and fires. The later 99, clamped to the 10 already held, fires again, so only a
// request equal to the held value stays silent.
TEST_F(NumericUpDownTest, SetValueClampsAndFiresForAnyOtherValue)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 10}));
    Heard heard(*upDown);
    upDown->SetValue(2);
    EXPECT_TRUE(heard.m_values.empty()) << "the value it has";
    upDown->SetValue(12);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"10");
    upDown->SetValue(99);
    EXPECT_THAT(heard.m_values, ElementsAre(10, 10)) << "a value above the maximum while at it fires once more";
}

// SetRange clamps the value into the new range and fires only when the value changes. It then
// writes the value back into the box, whatever the box held.
TEST_F(NumericUpDownTest, SetRangeClampsTheValueAndAlwaysRewritesTheText)
{
    struct Case
    {
        Ui::ValueRange range;
        std::int32_t before;
        std::int32_t after;
        std::vector<std::int32_t> heard;
    };
    const Case cases[] = {
        {{20, 30}, 5, 20, {20}},
        {{0, 4}, 5, 4, {4}},
        {{0, 100}, 50, 50, {}},
        // Kept upside down: above the maximum counts first.
        {{10, 5}, 7, 5, {5}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.before);
        // A full 32-bit range, so every before value is held as given.
        const auto upDown = Ui::MakeNumericUpDown(Description({Lowest, Highest}));
        upDown->SetValue(entry.before);
        // Text that is no number, to show that the rewrite happens even when the value does not
        // change.
        EditOf(*upDown).SetText(L"typed");
        // Listening starts after SetValue, so only SetRange's events are heard.
        Heard heard(*upDown);
        upDown->SetRange(entry.range);
        EXPECT_EQ(upDown->GetValue(), entry.after);
        EXPECT_EQ(heard.m_values, entry.heard);
        EXPECT_EQ(EditOf(*upDown).GetText(), std::to_wstring(entry.after));
    }
}

// Emptying leaves the value at the minimum 1 and the text empty. 75 fills the 2 characters that
// the limit 50 allows. One Backspace then gives 7, and emptying the box again and leaving it
// writes 1 back.
TEST_F(NumericUpDownTest, AnEmptiedBoxHoldsTheMinimumAndTheTextStaysAsTypedUntilTheBoxIsLeft)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({1, 50}));
    Empty(*upDown);
    EXPECT_EQ(upDown->GetValue(), 1);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"") << "the box stays empty";

    Heard heard(*upDown);
    Type("75");
    Dispatch();
    EXPECT_EQ(EditOf(*upDown).GetText(), L"75");
    // Typed as one text event, 75 is heard once, already clamped to 50.
    EXPECT_THAT(heard.m_values, ElementsAre(50));
    EXPECT_THAT(heard.m_texts, ElementsAre(L"75"));

    Type("1");
    Dispatch();
    EXPECT_EQ(EditOf(*upDown).GetText(), L"75") << "a full box takes no further digits";
    EXPECT_THAT(heard.m_values, ElementsAre(50));

    Backspace();
    EditOf(*upDown).SetFocus(nullptr);
    // Leaving the box writes the value 7 back as its text.
    EXPECT_EQ(upDown->GetValue(), 7);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"7");
    Empty(*upDown);
    EditOf(*upDown).SetFocus(nullptr);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"1") << "losing the focus writes the value back";
}

// A number is typed a digit at a time, and its first digits may lie outside the range: the value
// follows the text, clamped, and the text shows the value only once the box is left.
TEST_F(NumericUpDownTest, ATypedNumberIsTheValueWhateverItsFirstDigitsAndIsClampedOnceTheBoxIsLeft)
{
    // Values inside the range are taken as typed, and those outside are clamped. 4 goes up to 5
    // and 90 down to 85; for (-85, -5) a lone 3 lies above -5.
    const struct
    {
        Ui::ValueRange range;
        const char* typed;
        std::int32_t value;
        std::wstring left;
    } cases[] = {
        {{5, 85}, "45", 45, L"45"},
        {{5, 85}, "10", 10, L"10"},
        {{5, 85}, "4", 5, L"5"},
        {{5, 85}, "90", 85, L"85"},
        {{-85, -5}, "-45", -45, L"-45"},
        {{-85, -5}, "-4", -5, L"-5"},
        {{-85, -5}, "-90", -85, L"-85"},
        {{-85, -5}, "3", -5, L"-5"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.typed);
        const auto upDown = Ui::MakeNumericUpDown(Description(entry.range));
        Empty(*upDown);
        // A key at a time, as a user types.
        for (const char* digit = entry.typed; *digit != '\0'; ++digit)
        {
            Type(std::string(1, *digit));
            Dispatch();
        }
        EXPECT_EQ(upDown->GetValue(), entry.value);
        // The text is exactly what was typed, widened char by char, however far it lies outside
        // the range.
        EXPECT_EQ(EditOf(*upDown).GetText(), std::wstring(entry.typed, entry.typed + std::strlen(entry.typed)));
        // Leaving the box rewrites the text to the clamped value.
        EditOf(*upDown).SetFocus(nullptr);
        EXPECT_EQ(upDown->GetValue(), entry.value);
        EXPECT_EQ(EditOf(*upDown).GetText(), entry.left);
    }
}

// What other controls derive from the value follows the value it settles on, never one that a
// number being typed passes through: a ceiling typed as 25 over a floor of 3 passed through 2.
TEST_F(NumericUpDownTest, TheValueSettlesWhenTheBoxIsLeftAfterTypingAndAtOnceOtherwise)
{
    // The start value here is (0 + 100) / 4 = 25, which Empty removes one character at a time.
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 100}));
    Heard changed(*upDown);
    Heard settled(*upDown, Event::Settled);
    Empty(*upDown);
    for (const char* digit : {"2", "5"})
    {
        Type(digit);
        Dispatch();
    }
    EXPECT_THAT(changed.m_values, ElementsAre(2, 0, 2, 25)) << "emptied a key at a time, then typed";
    EXPECT_TRUE(settled.m_values.empty()) << "nothing settles while the box has the keyboard";

    // Leaving the box after typing settles once, on the final 25 only.
    EditOf(*upDown).SetFocus(nullptr);
    EXPECT_THAT(settled.m_values, ElementsAre(25));
    EXPECT_THAT(settled.m_texts, ElementsAre(L"25"));
    EditOf(*upDown).SetFocus(m_token.Handle());
    EditOf(*upDown).SetFocus(nullptr);
    EXPECT_THAT(settled.m_values, ElementsAre(25)) << "left again without typing, it has nothing new";

    // Each change made without typing settles at once: first up from 25 to 26, then 10. The
    // repeated 10 changes nothing and fires neither event, and so does the range (0, 100) that
    // keeps 20.
    ButtonOf(*upDown, 0).Press();
    upDown->SetValue(10);
    upDown->SetValue(10);
    upDown->SetRange({20, 30});
    upDown->SetRange({0, 100});
    EXPECT_THAT(settled.m_values, ElementsAre(25, 26, 10, 20));
    EXPECT_THAT(changed.m_values, ElementsAre(2, 0, 2, 25, 26, 10, 20));
}

// Emptied, the box holds the minimum -5.
TEST_F(NumericUpDownTest, ALoneMinusChangesNothingAndTheNextDigitCounts)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({-5, 10}));
    Empty(*upDown);
    Heard heard(*upDown);
    // A lone minus is no number, so the value stays and no event fires; the 3 that follows makes
    // -3.
    Type("-");
    Dispatch();
    EXPECT_EQ(EditOf(*upDown).GetText(), L"-");
    EXPECT_EQ(upDown->GetValue(), -5);
    EXPECT_TRUE(heard.m_values.empty());

    Type("3");
    Dispatch();
    EXPECT_EQ(EditOf(*upDown).GetText(), L"-3");
    EXPECT_THAT(heard.m_values, ElementsAre(-3));
}

// A number beyond 32 bits counts as the nearest 32-bit limit and is then clamped to (-100, 100).
// Leading zeros and a plus sign are accepted. +, --1 and 1a end at 0, which is also this range's
// start value.
TEST_F(NumericUpDownTest, ANumberBeyond32BitsCountsAsTheNearestLimit)
{
    const struct
    {
        std::wstring text;
        std::int32_t value;
    } cases[] = {{L"999999999999999999999", 100}, {L"-0000000000000000000000000007", -7}, {L"-99999999999", -100},
                 {L"+42", 42}, {L"+", 0}, {L"--1", 0}, {L"1a", 0}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(std::string(entry.text.begin(), entry.text.end()));
        const auto upDown = Ui::MakeNumericUpDown(Description({-100, 100}));
        EditOf(*upDown).SetFocus(m_token.Handle());
        // Backspace is the edit that hands the text as it stands to the up-down.
        EditOf(*upDown).SetText(entry.text + L"9");
        Backspace();
        EXPECT_EQ(upDown->GetValue(), entry.value);
        EditOf(*upDown).SetFocus(nullptr);
    }
}

// A listener that throws on the first change does not stop the next input. The 7 stays in the box,
// so the 5 that follows makes 75.
TEST_F(NumericUpDownTest, AFailingListenerLeavesTheNextInputHandled)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({0, 100}));
    Empty(*upDown);
    bool fail = true;
    const auto link = upDown->OnValueChanged();
    link->SetCallback([&](std::uint64_t) {
        if (std::exchange(fail, false))
        {
            throw std::runtime_error("listener failed");
        }
    });
    Type("7");
    // Polling and ticking by hand lets EXPECT_THROW wrap only the tick in which the listener runs.
    m_collector->QueryInputEvents();
    m_clock->Advance(PollPeriod);
    EXPECT_THROW(m_frames->Tick(), std::runtime_error);

    Type("5");
    Dispatch();
    EXPECT_EQ(upDown->GetValue(), 75);
    EXPECT_EQ(EditOf(*upDown).GetText(), L"75");
}

// At Highest the up button does not wrap, and at Lowest neither does the down button; neither step
// fires. Only the two SetValue calls and the final up step to Lowest + 1 are heard.
TEST_F(NumericUpDownTest, StepsAtThe32BitLimitsStayInside)
{
    const auto upDown = Ui::MakeNumericUpDown(Description({Lowest, Highest}));
    Heard heard(*upDown);
    upDown->SetValue(Highest);
    ButtonOf(*upDown, 0).Press();
    EXPECT_EQ(upDown->GetValue(), Highest);
    upDown->SetValue(Lowest);
    ButtonOf(*upDown, 1).Press();
    EXPECT_EQ(upDown->GetValue(), Lowest);
    ButtonOf(*upDown, 0).Press();
    EXPECT_THAT(heard.m_values, ElementsAre(Highest, Lowest, Lowest + 1));
    EXPECT_EQ(EditOf(*upDown).GetText(), std::to_wstring(Lowest + 1));
}

// A cell size with one component makes the builder fail before any renderable is filed.
TEST_F(NumericUpDownTest, TheBuilderRefusesAnUnreadableCellSize)
{
    Config().Set("Ui/Font/CellSize", "{16}");
    ::Test::ExpectApplicationError([] { Ui::MakeNumericUpDown(Description({0, 10})); },
                                   "Failed to read configuration key: Ui/Font/CellSize.");
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}
} // namespace
