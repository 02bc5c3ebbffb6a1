// The dialog builder: the groups it adds to a window, their names, parts and layouts, when a bad
// cell size stops it, and the column of text buttons with its limit.
#include "FocusTokenStandIn.h"
#include "TitledWindow.h"
#include "TitledWindowDecorator.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using Ui::ButtonKind;
using UiTest::PositionOf;
using ::testing::ElementsAre;
using WindowPtr = boost::intrusive_ptr<Ui::ITitledWindow>;

const Common::Rgb Base{60, 120, 180};
const Common::Rgb Secondary{30, 60, 90};

// Cells of 16 × 16: an up-down is 96 × 32 pixels, an icon button 32 × 32.
class Decorator : public UiTest::WithInput
{
protected:
    // Each case takes a fresh 14 × 16-cell window named "Dialog" with a 2 × 2-cell close button,
    // close mode 0 and z 0, so no content carries over between rows or cases.
    static WindowPtr Window() { return Ui::MakeTitledWindow({"Dialog", {14, 16}, {2, 2}, L"Dialog", 0, 0}); }
    // Children come back with the title bar and the content background first, so dropping the
    // first two leaves only what the decorator added; the window must have at least those two
    // children.
    static std::vector<std::string> ContentNames(const Ui::ITitledWindow& window)
    {
        const auto names = UiTest::Names(window.GetChildren());
        return {names.begin() + 2, names.end()};
    }
    // Each wide character is narrowed by a plain cast, so only ASCII labels compare correctly
    // against the expected strings.
    std::vector<std::string> Labels(const Ui::ButtonRow& row)
    {
        std::vector<std::string> labels;
        for (const auto& button : row.m_buttons)
        {
            const std::wstring text = button->GetText();
            labels.push_back(std::string(text.begin(), text.end()));
        }
        return labels;
    }

    // One decorator serves every row of a table while each row gets a new window, so any state the
    // decorator keeps between calls would show up here.
    Ui::TitledWindowDecorator m_decorator;
};

TEST_F(Decorator, ALabelledUpDownStandsBesideOrBelowItsLabel)
{
    struct Entry
    {
        const char* name;
        std::uint32_t placement;
        Ui::Cells offset;
        Ui::Pixels labelAt;
        Ui::Pixels upDownAt;
    };
    // With 16-pixel cells, offset {6, 0} puts the up-down 96 pixels right of a label at x 0, and
    // {0, 2} puts it 32 pixels below. Placement 7 acts as left, so of {3, 5} only x counts: the
    // up-down lands at {48, 0} and the 5 rows are ignored.
    const Entry table[] = {
        {"to the left, centred on the up-down", Ui::LabelLeft, {6, 0}, {0, 0xffff}, {96, 0}},
        {"above", Ui::LabelAbove, {0, 2}, {0, 0}, {0, 32}},
        {"any other placement is to the left", 7, {3, 5}, {0, 0xffff}, {48, 0}},
    };
    for (const Entry& entry : table)
    {
        const auto window = Window();
        const auto group =
            m_decorator.AddLabelledUpDown({L"Width:", Ui::TextSize::Large, "/Width", {1, 64}, entry.offset, entry.placement, 3},
                                          window);
        EXPECT_THAT(ContentNames(*window), ElementsAre("Dialog/Width/Label", "Dialog/Width/UpDown")) << entry.name;
        // The group keeps the whole offset in pixels, cells × 16, even where the layout uses one
        // axis: {3, 5} gives {48, 80}.
        EXPECT_EQ(group.m_offset, (Ui::Pixels{static_cast<unsigned short>(entry.offset.m_x * 16),
                                               static_cast<unsigned short>(entry.offset.m_y * 16)}))
            << entry.name;
        EXPECT_EQ(group.m_placement, entry.placement);
        EXPECT_EQ(group.m_upDown->GetPosition(), entry.upDownAt) << entry.name;
        // The up-down's size does not depend on the offset or the placement, so it is the same in
        // every row.
        EXPECT_EQ(group.m_upDown->GetSize(), (Ui::Pixels{96, 32})) << "4 × 2 cells and 2-cell buttons";
        // Centring takes half of what the cap height leaves of 32, rounded down by integer
        // division; a cap height of 11 gives y 10.
        const Ui::Pixels centred{0, static_cast<unsigned short>((32 - group.m_label->GetCapHeight()) / 2)};
        EXPECT_EQ(group.m_label->GetPosition(), entry.labelAt.m_y == 0xffff ? centred : entry.labelAt) << entry.name;
        EXPECT_EQ(group.m_label->GetText(), L"Width:");
        // The up-down takes the window's z, which Window() sets to 0.
        EXPECT_EQ(group.m_upDown->GetZ(), 0) << "the window's z";
    }
}

TEST_F(Decorator, ABadCellSizeStopsLabelledGroupsBeforeTheWindowGainsAContent)
{
    const auto window = Window();
    // The key is changed after the window is built, so the error comes from the add calls
    // themselves, not from making the window.
    Config().Set("Ui/Font/CellSize", "{16}");
    ::Test::ExpectApplicationError(
        [&] { m_decorator.AddLabelledUpDown({L"Width:", Ui::TextSize::Large, "/Width", {1, 64}, {6, 0}, 0, 3}, window); },
        "Failed to read configuration key: Ui/Font/CellSize.");
    ::Test::ExpectApplicationError(
        [&] { m_decorator.AddLabelledEditBox({L"Name", Ui::TextSize::Large, "/Name", 6, 8}, window); },
        "Failed to read configuration key: Ui/Font/CellSize.");
    // Neither call left a label behind, so the cell size is read before any part is added to the
    // window.
    EXPECT_TRUE(ContentNames(*window).empty());
}

TEST_F(Decorator, ALabelledEditBoxStartsWithTheLabelAndTakesThirtyTwoCharactersOfAnyText)
{
    const auto window = Window();
    const auto group = m_decorator.AddLabelledEditBox({L"Name:", Ui::TextSize::Large, "/Name", 6, 8}, window);
    EXPECT_THAT(ContentNames(*window), ElementsAre("Dialog/Name/Label", "Dialog/Name/Edit"));
    // The offset is the 6 cells passed in, times 16.
    EXPECT_EQ(group.m_offset, 96);
    // The box starts out holding the label's text, which counts toward its limit.
    EXPECT_EQ(group.m_editBox->GetText(), L"Name:");
    EXPECT_EQ(group.m_editBox->GetPosition(), (Ui::Pixels{96, 0}));
    // 8 cells across by the 2-cell height gives 128 × 32.
    EXPECT_EQ(group.m_editBox->GetSize(), (Ui::Pixels{128, 32}));
    EXPECT_EQ(group.m_label->GetPosition(),
              (Ui::Pixels{0, static_cast<unsigned short>((32 - group.m_label->GetCapHeight()) / 2)}));

    UiTest::FocusTokenStandIn token;
    // The box has to hold focus for text events to reach it; Dispatch runs after each send so the
    // three inputs arrive in order.
    group.m_editBox->SetFocus(token.Handle());
    for (const char* typed : {"abcdefghijklmnopqrstuvwxyz", "y", "z"})
    {
        ::Test::SendEvent(::Test::TextEvent(typed));
        Dispatch();
    }
    // "Name:" is 5 characters and the alphabet brings it to 31, so "y" makes 32 and "z" is
    // refused.
    EXPECT_EQ(group.m_editBox->GetText(), L"Name:abcdefghijklmnopqrstuvwxyzy") << "letters taken up to 32";
}

// The label's text is the box's first text, so a long one would run over the box.
TEST_F(Decorator, ALabelKeepsToItsColumnAQuarterCellShortOfTheBox)
{
    const auto window = Window();
    // The 100 wide letters are far wider than the 4-cell column of a small-text label.
    const std::wstring name(100, L'W');
    const auto group = m_decorator.AddLabelledEditBox({name, Ui::TextSize::Small, "/Name", 4, 8}, window);
    group.m_label->Show();
    EXPECT_EQ(group.m_label->GetText(), name);
    // The 4-cell column is 64 pixels and a quarter cell is 4, so the label is clipped to 60.
    EXPECT_EQ(group.m_label->GetSize().m_x, 64 - 4);
    // The edit box still gets the full text; only the label is limited.
    EXPECT_EQ(group.m_editBox->GetText(), name);
}

TEST_F(Decorator, OkAndCancelAreConfirmAndCancelButtonsOnReturnAndEscape)
{
    const auto window = Window();
    // With a gap of 3 cells and 2-cell buttons, the gap is 48 pixels and Cancel starts at the gap
    // plus Ok's 32-pixel width.
    const auto buttons = m_decorator.AddOkCancelButtons({"/Buttons", 3, 2}, window);
    EXPECT_THAT(ContentNames(*window), ElementsAre("Dialog/Buttons/Ok", "Dialog/Buttons/Cancel"));
    EXPECT_EQ(buttons.m_ok->GetKind(), ButtonKind::Confirm);
    EXPECT_EQ(buttons.m_cancel->GetKind(), ButtonKind::Cancel);
    EXPECT_EQ(buttons.m_gap, 48);
    EXPECT_EQ(buttons.m_ok->GetPosition(), (Ui::Pixels{0, 0}));
    EXPECT_EQ(buttons.m_cancel->GetPosition(), (Ui::Pixels{48 + 32, 0}));

    const auto& atlas = *m_tools->GetIconAtlas();
    buttons.m_ok->Show();
    buttons.m_cancel->Show();
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, "Dialog/Buttons/Ok/ReleasedIcon", "Icon/OkButtonUp"));
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, "Dialog/Buttons/Cancel/ReleasedIcon", "Icon/CancelButtonUp"));

    // Return presses Ok and leaves Cancel alone; Show is called again so the pressed icon gets
    // drawn.
    PushKey(SDLK_RETURN, true);
    Dispatch();
    EXPECT_FALSE(buttons.m_ok->IsReleased());
    EXPECT_TRUE(buttons.m_cancel->IsReleased());
    buttons.m_ok->Show();
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, "Dialog/Buttons/Ok/PressedIcon", "Icon/OkButtonDown"));
    // Letting go of Return and pressing Escape in one dispatch releases Ok and presses Cancel.
    PushKey(SDLK_RETURN, false);
    PushKey(SDLK_ESCAPE, true);
    Dispatch();
    EXPECT_TRUE(buttons.m_ok->IsReleased());
    EXPECT_FALSE(buttons.m_cancel->IsReleased());
    buttons.m_cancel->Show();
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, "Dialog/Buttons/Cancel/PressedIcon", "Icon/CancelButtonDown"));
}

TEST_F(Decorator, TheIconRowCentresEachWidgetOnTheTallestAndChainsThemWithTheGap)
{
    const auto window = Window();
    // The gap of 1 cell is 16 pixels. The icon part keeps its own "Icon/..." name rather than one
    // under "Dialog/Move".
    const auto row = m_decorator.AddIconAndUpDown3d({Tools::IconId::UpButtonUp, "/Move", {-10, 10}, 1, 0}, window);
    EXPECT_THAT(ContentNames(*window),
                ElementsAre("Icon/UpButtonUp", "Dialog/Move/xUpDown", "Dialog/Move/yUpDown", "Dialog/Move/zUpDown"));
    EXPECT_EQ(row.m_gap, 16);
    EXPECT_EQ(row.m_icon->GetSize(), (Ui::Pixels{32, 16}));
    // The tallest widget is a 32-pixel up-down, so the 16-pixel icon is centred at (32 − 16) / 2 =
    // 8.
    EXPECT_EQ(row.m_icon->GetPosition(), (Ui::Pixels{0, 8}));
    // Each x is the previous x plus its width plus the gap: 32 + 16 = 48, 48 + 96 + 16 = 160, 160
    // + 96 + 16 = 272.
    EXPECT_EQ(row.m_x->GetPosition(), (Ui::Pixels{48, 0}));
    EXPECT_EQ(row.m_y->GetPosition(), (Ui::Pixels{160, 0}));
    EXPECT_EQ(row.m_z->GetPosition(), (Ui::Pixels{272, 0}));
}

TEST_F(Decorator, ACheckBoxIsAToggleThatKeepsItsFillWhenPressedWithASmallLabel)
{
    const auto window = Window();
    const auto box = m_decorator.AddCheckBoxButton({"Options/Grid", L"Grid"}, window);
    EXPECT_THAT(ContentNames(*window), ElementsAre("Options/Grid/CheckBox", "Options/Grid/Label"));
    EXPECT_EQ(box.m_checkBox->GetKind(), ButtonKind::Toggle);
    EXPECT_EQ(box.m_gap, 16);
    EXPECT_EQ(box.m_checkBox->GetPosition(), (Ui::Pixels{0, 0}));
    // The check box and its label both sit at the origin, even though the group reports a 16-pixel
    // gap.
    EXPECT_EQ(box.m_label->GetPosition(), (Ui::Pixels{0, 0}));
    EXPECT_EQ(box.m_label->GetStyle(), Ui::MakeTextStyle(Ui::TextSize::Small));

    box.m_checkBox->Press();
    box.m_checkBox->Show();
    // A pressed toggle keeps Base as its fill with Secondary as its outline; an ordinary pressed
    // button would swap them.
    EXPECT_TRUE(UiTest::HoldsFramedPanel(*m_prism, {32, 32}, Base, Secondary));
    EXPECT_FALSE(UiTest::HoldsFramedPanel(*m_prism, {32, 32}, Secondary, Base)) << "an ordinary button's pressed look";
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, *m_tools->GetIconAtlas(), "Options/Grid/CheckBox/PressedIcon",
                                  "Icon/CheckBoxDown"));
}

TEST_F(Decorator, ARowPlacesItsFirstButtonAtTheAnchorAndStacksTheRestBelow)
{
    const auto window = Window();
    // The row starts with no buttons and adds only a "Null" content as its anchor; {6, 2} cells
    // make each button 96 × 32, and the row is limited to 3 buttons.
    auto row = m_decorator.AddSpacer({{"Views/View", L"", {6, 2}, ButtonKind::Toggle, 9, 1}, 3}, window);
    EXPECT_THAT(ContentNames(*window), ElementsAre("Null"));
    EXPECT_TRUE(row.m_buttons.empty());
    // The anchor is moved before the first button is added, so the first button goes to the
    // anchor's current position.
    UiTest::Rectangle(*row.m_anchor).SetPosition({50, 60});

    m_decorator.AddButtonToRowBack(row, L"A", window);
    ASSERT_EQ(row.m_buttons.size(), 1u);
    const auto& first = *row.m_buttons.front();
    EXPECT_EQ(first.GetPosition(), (Ui::Pixels{50, 60}));
    EXPECT_EQ(first.GetZ(), 0);
    EXPECT_EQ(first.GetKind(), ButtonKind::Toggle);
    EXPECT_EQ(first.GetSize(), (Ui::Pixels{96, 32}));
    // Each button gets the description's name plus "/$", some digits and "#", so two buttons in
    // one row never share a name.
    EXPECT_THAT(first.GetName(), ::testing::MatchesRegex("Views/View/\\$[0-9]+#"));
    // Every button in the row is also a content of the window, found under its own id.
    EXPECT_EQ(window->FindContent(first.GetId()), row.m_buttons.front());

    m_decorator.AddButtonToRowBack(row, L"B", window);
    EXPECT_NE(row.m_buttons.back()->GetName(), first.GetName());
}

TEST_F(Decorator, AFullRowGivesUpTheButtonAtItsOtherEnd)
{
    struct Entry
    {
        const char* name;
        std::uint64_t maximum;
        bool front;
        std::vector<std::string> labels;
        std::vector<std::string> removed;
    };
    // With a limit of 3, adding D at the back pushes A out of the front, and adding D at the front
    // pushes C out of the back; a limit of 0 keeps all four.
    const Entry table[] = {
        {"a fourth at the back", 3, false, {"B", "C", "D"}, {"A"}},
        {"a fourth at the front", 3, true, {"D", "A", "B"}, {"C"}},
        {"no limit", 0, false, {"A", "B", "C", "D"}, {}},
    };
    for (const Entry& entry : table)
    {
        const auto window = Window();
        auto row = m_decorator.AddSpacer({{"Views/View", L"", {6, 2}, ButtonKind::Push, 0, 0}, entry.maximum}, window);
        UiTest::Rectangle(*row.m_anchor).SetPosition({50, 60});
        std::map<std::string, boost::intrusive_ptr<Ui::ITextButton>> made;
        for (const wchar_t* text : {L"A", L"B", L"C"})
        {
            m_decorator.AddButtonToRowBack(row, text, window);
            // Each button is kept under its label's first letter, so a button that has left the
            // row can still be checked.
            made[std::string(1, static_cast<char>(text[0]))] = row.m_buttons.back();
        }
        if (entry.front)
        {
            m_decorator.AddButtonToRowFront(row, L"D", window);
        }
        else
        {
            m_decorator.AddButtonToRowBack(row, L"D", window);
        }

        EXPECT_EQ(Labels(row), entry.labels) << entry.name;
        for (const std::string& removed : entry.removed)
        {
            // A button that leaves the row is taken out of the window and closed, not just hidden.
            EXPECT_EQ(window->FindContent(made[removed]->GetId()), nullptr) << entry.name;
            EXPECT_TRUE(made[removed]->IsClosed()) << entry.name;
        }
        for (std::size_t i = 0; i < row.m_buttons.size(); ++i)
        {
            // The row is re-stacked from the anchor after each change, so button i sits at y 60 +
            // 32 × i; after a front add, D is at 60, A at 92 and B at 124.
            EXPECT_EQ(row.m_buttons[i]->GetPosition(), (Ui::Pixels{50, static_cast<unsigned short>(60 + 32 * i)}))
                << entry.name << " " << i;
            EXPECT_EQ(window->FindContent(row.m_buttons[i]->GetId()), row.m_buttons[i]) << entry.name;
        }
    }
}
} // namespace
