// Edit boxes, an up-down and a text panel as the renderer draws them.
#include "EditBox.h"
#include "FocusTokenStandIn.h"
#include "NumericUpDown.h"
#include "TextPanel.h"
#include "UiStage.h"
#include "WidgetParts.h"

#include <testsupport/EditBoxPictures.h>

#include <gtest/gtest.h>

namespace
{
using UiTest::CountNear;
using UiTest::PixelIsNear;

constexpr Common::Rgb Background = UiTest::Default::BackgroundColor;
constexpr Common::Rgb Foreground = UiTest::Default::Foreground;

class TextEntryPicture : public UiTest::UiStage
{
protected:
    UiTest::FocusTokenStandIn m_token;
};

TEST_F(TextEntryPicture, AFocusedBoxShowsItsTypedTextAndTheCaretAfterIt)
{
    auto& box = Stage(Ui::MakeEditBox({"Name", {12, 2}, 20, Ui::AnyTextInput, 4}));
    box.SetPosition({10, 10});
    box.SetFocus(m_token.Handle());
    ::Test::SendEvent(::Test::TextEvent("Zo\u00eb \u00df \u0416"));
    Dispatch();
    ASSERT_EQ(box.GetText(), L"Zo\u00eb \u00df \u0416");
    auto& number = Stage(Ui::MakeEditBox({"Number", {6, 2}, 6, Ui::IntegerInput, 4}));
    number.SetText(L"-42");
    number.SetPosition({10, 60});
    auto& upDown = Stage(Ui::MakeNumericUpDown({"Count", {0, 100}, 4, 2, 1, 4}));
    upDown.SetValue(17);
    upDown.SetPosition({10, 110});
    auto& panel = Stage(Ui::MakeTextPanel({"Notes", 3, 14, 4}));
    panel.SetText(L"First line\nSecond line: \u00f6 \u00f1 \u0416\nThird line");
    panel.SetPosition({10, 170});

    const auto& picture = Draw("text_entry");

    // The box's fill, right of its text and clear of its outline.
    EXPECT_TRUE(PixelIsNear(picture, 190, 14, Background));
    EXPECT_TRUE(PixelIsNear(picture, 190, 36, Background));
    // Text inside the label; the caret in the foreground colour just right of the last glyph, on
    // the baseline (the label's bottom edge).
    Ui::IWidget& label = UiTest::PartNamed(box, "Name/TextLabel");
    const Ui::Pixels at = UiTest::PositionOf(label);
    const Ui::Pixels size = UiTest::SizeOf(label);
    EXPECT_GT(CountNear(picture, {at.m_x, at.m_y, size.m_x, size.m_y}, Foreground, 12), 40);
    const int caretX = at.m_x + size.m_x;
    const int baseline = at.m_y + size.m_y;
    EXPECT_GE(CountNear(picture, {caretX, baseline - 1, 16, 4}, Foreground, 12), 16);
    EXPECT_GT(CountNear(picture, {caretX - 6, at.m_y, 6, size.m_y}, Foreground, 12), 0) << "the last glyph";
    EXPECT_EQ(CountNear(picture, {caretX, at.m_y - 4, 20, size.m_y - 2}, Foreground, 12), 0) << "nothing above the caret";
}
// Two boxes 192 pixels wide with a name of 300 letters, on the clear colour: the one without the
// focus shows the name's start, the focused one its end with the caret after it; neither draws a
// pixel of text beyond its edges.
TEST_F(TextEntryPicture, ALongTextStaysInsideItsBoxShowingItsStartOrWhereTheCaretIs)
{
    const std::wstring name = ::Test::LettersName(300);
    auto& resting = Stage(Ui::MakeEditBox({"Resting", {12, 2}, 400, Ui::AnyTextInput, 4}));
    resting.SetText(name);
    resting.SetPosition({10, 10});
    auto& typing = Stage(Ui::MakeEditBox({"Typing", {12, 2}, 400, Ui::AnyTextInput, 4}));
    typing.SetText(name);
    typing.SetPosition({10, 60});
    typing.SetFocus(m_token.Handle());

    const auto& picture = Draw("long_text_entry");

    for (const Ui::IEditBox* box : {&resting, &typing})
    {
        const Ui::Pixels at = box->GetPosition();
        const Ui::Pixels size = box->GetSize();
        const int right = at.m_x + size.m_x;
        EXPECT_EQ(CountNear(picture, {right, at.m_y, 400 - right, size.m_y}, Foreground, 60), 0)
            << box->GetName() << ": nothing beyond the right edge";
        EXPECT_TRUE(PixelIsNear(picture, right + 4, at.m_y + size.m_y / 2, ClearColor, 2)) << box->GetName();
        // Text from just inside the left edge to the right one (for the focused box, to the caret).
        const int inset = (size.m_y - dynamic_cast<const Ui::IText&>(UiTest::PartNamed(*box, box->GetName() + "/TextLabel"))
                                          .GetCapHeight()) /
                          2;
        const int end = right - inset - (box == &typing ? 16 : 0);
        EXPECT_GT(CountNear(picture, {at.m_x + inset, at.m_y, 12, size.m_y}, Foreground, 60), 0) << box->GetName();
        EXPECT_GT(CountNear(picture, {end - 12, at.m_y, 12, size.m_y}, Foreground, 60), 0) << box->GetName();
    }
    // The caret on the baseline between the text's end and the box's right inset.
    const Ui::Pixels at = typing.GetPosition();
    EXPECT_GE(CountNear(picture, {at.m_x + 192 - 26, at.m_y + 20, 16, 6}, Foreground, 12), 16);
}
} // namespace
