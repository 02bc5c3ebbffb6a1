// Menu bars and pop-up menus: options and separators laid out along their axis from the
// configured cells, moving, stacking and showing as one, and no selection of their own.
#include "Menu.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
using UiTest::PositionOf;
using UiTest::SizeOf;
using ::testing::ElementsAre;

// Builds a bar option from a released and a pressed icon. The description is filled with the
// pressed icon first and the released one second. Every option made here is a push button, and its
// last member is left empty.
Ui::MenuOption Option(Tools::IconId released, Tools::IconId pressed, Window::Key key = Window::Key::Other)
{
    return {pressed, released, Ui::ButtonKind::Push, key, {}};
}

class MenuTest : public UiTest::WithInput
{
protected:
    // Every menu here is sized from this 10 by 20 pixel cell, so an option of 4 by 1 cells comes
    // out 40 by 20 pixels.
    MenuTest() { Config().Set("Ui/Font/CellSize", "{10,20}"); }

    // Takes the first optionCount of three fixed options, so optionCount may be at most 3. Each
    // entry in separators is the index of the option it follows. The bar is named "Main" and has z
    // 12.
    static boost::intrusive_ptr<Ui::IMenuBar> MakeBar(std::size_t optionCount, std::set<std::uint8_t> separators = {})
    {
        // Only the first option has a shortcut, N; the others keep the default key.
        const Ui::MenuOption options[] = {Option(Tools::IconId::NewModelUp, Tools::IconId::NewModelDown, Window::Key::N),
                                          Option(Tools::IconId::OpenModelUp, Tools::IconId::OpenModelDown),
                                          Option(Tools::IconId::SaveModelUp, Tools::IconId::SaveModelDown)};
        return Ui::MakeMenuBar({{options, options + optionCount}, std::move(separators), {4, 1}, "Main", 12});
    }
    static boost::intrusive_ptr<Ui::IPopUpMenu> MakePopUp(std::size_t optionCount, std::set<std::uint8_t> separators = {})
    {
        // The pop-up counterpart is named "File", has the same 4 by 1 cell option size and z 12,
        // and takes texts rather than icons as its options.
        const std::wstring options[] = {L"Open", L"Save", L"Quit"};
        return Ui::MakePopUpMenu({"File", {options, options + optionCount}, std::move(separators), {4, 1}, 12});
    }
    // Name, position and size of every part, in the menu's order.
    struct Part
    {
        std::string name;
        Ui::Pixels position;
        Ui::Pixels size;
        // The z each part reports, so stacking is checked along with placement.
        std::uint16_t z;

        // Defaulted equality compares all four fields, so one EXPECT_EQ on a vector of parts
        // checks layout and stacking together.
        friend bool operator==(const Part&, const Part&) = default;
        // Lets googletest print a part readably when a vector comparison fails.
        friend void PrintTo(const Part& part, std::ostream* stream)
        {
            *stream << part.name << " at " << part.position << " of " << part.size << " z " << part.z;
        }
    };
    // Reads the children in GetChildren order. The expectations below list the options first and
    // the separators after them, not in their order on screen.
    static std::vector<Part> Parts(const Ui::IWidget& menu)
    {
        std::vector<Part> parts;
        for (Ui::IWidget* child : menu.GetChildren())
        {
            parts.push_back({child->GetName(), PositionOf(*child), SizeOf(*child), child->GetZ()});
        }
        return parts;
    }
};

// A separator is a quarter of an option's width, 40 / 4 = 10, and sits one z above the bar. With a
// separator after option 0, option 1 starts at 40 + 10 = 50 and the bar is 90 wide.
TEST_F(MenuTest, ABarPlacesItsButtonsLeftToRightWithQuarterWidthSeparators)
{
    struct Case
    {
        const char* title;
        std::set<std::uint8_t> separators;
        std::vector<Part> parts;
        Ui::Pixels size;
    };
    const Case cases[] = {
        {"no separators",
         {},
         {{"Main/Button0", {0, 0}, {40, 20}, 12}, {"Main/Button1", {40, 0}, {40, 20}, 12}},
         {80, 20}},
        {"a separator after the first",
         {0},
         {{"Main/Button0", {0, 0}, {40, 20}, 12},
          {"Main/Button1", {50, 0}, {40, 20}, 12},
          {"Main/Separator0", {40, 0}, {10, 20}, 13}},
         {90, 20}},
        {"none after the last option or beyond the options",
         {1, 7},
         {{"Main/Button0", {0, 0}, {40, 20}, 12}, {"Main/Button1", {40, 0}, {40, 20}, 12}},
         {80, 20}},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.title);
        // Every case builds two options, so separator indices 1 and 7 fall after the last option
        // or beyond the options and add nothing.
        const auto bar = MakeBar(2, entry.separators);
        EXPECT_EQ(Parts(*bar), entry.parts);
        EXPECT_EQ(bar->GetSize(), entry.size);
    }
}

// In a pop-up a separator is a quarter of an option's height, 20 / 4 = 5, and spans the full 40
// width. After option 1 it sits at y 40, which pushes option 2 to 45 and makes the menu 65 high.
TEST_F(MenuTest, APopUpStacksPushTextButtonsWithQuarterHeightSeparators)
{
    const auto menu = MakePopUp(3, {1});
    // The options themselves report z 0, while the separator reports 13, one above the menu's 12.
    const std::vector<Part> parts = {{"File/Option0", {0, 0}, {40, 20}, 0},
                                     {"File/Option1", {0, 20}, {40, 20}, 0},
                                     {"File/Option2", {0, 45}, {40, 20}, 0},
                                     {"File/Separator1", {0, 40}, {40, 5}, 13}};
    EXPECT_EQ(Parts(*menu), parts);
    EXPECT_EQ(menu->GetSize(), (Ui::Pixels{40, 65}));
    for (const auto& option : menu->GetOptions())
    {
        EXPECT_EQ(option->GetKind(), Ui::ButtonKind::Push);
        EXPECT_EQ(option->GetChildren().front()->GetZ(), 12) << "the parts of a text button carry the menu's z";
    }
    // Texts are assigned in order, so the third option shows the third string.
    EXPECT_EQ(menu->GetOptions()[2]->GetText(), L"Quit");
}

// The bar's first button takes the N shortcut from its option. The key presses the button, and the
// reactor created on the same key is not called in this dispatch.
TEST_F(MenuTest, TheBarsButtonsTakeTheirOptionsIconsKindAndShortcut)
{
    const auto bar = MakeBar(1);
    int later = 0;
    const auto editor = m_collector->CreateKeyReactor(Window::Key::N, 200);
    editor->SetPressCallback([&](Window::ModeSet) { return ++later, false; });
    PushKey(SDLK_n, true);
    Dispatch();
    EXPECT_FALSE(bar->GetOptions().front()->IsReleased()) << "pressed by its shortcut";
    EXPECT_EQ(later, 0);
    EXPECT_EQ(bar->GetOptions().front()->GetKind(), Ui::ButtonKind::Push);
    bar->Show();
    // The button was pressed before Show, so showing it files the renderable of the pressed icon.
    EXPECT_NE(m_prism->Renderable("Main/Button0/PressedIcon", Vulkan::RenderedContentKind::OverlayTexturedTriangles),
              nullptr);
}

// SetPosition shifts every part by the difference from the old position, here (100, 5), so the
// separator keeps its gap and option 1 goes from 50 to 150.
TEST_F(MenuTest, SetPositionMovesEveryPartByTheDifference)
{
    const auto bar = MakeBar(2, {0});
    bar->SetPosition({100, 5});
    EXPECT_EQ(bar->GetPosition(), (Ui::Pixels{100, 5}));
    const std::vector<Part> moved = {{"Main/Button0", {100, 5}, {40, 20}, 12},
                                     {"Main/Button1", {150, 5}, {40, 20}, 12},
                                     {"Main/Separator0", {140, 5}, {10, 20}, 13}};
    EXPECT_EQ(Parts(*bar), moved);
    // Setting the position the bar already has moves nothing and leaves the size as it was.
    bar->SetPosition({100, 5});
    EXPECT_EQ(Parts(*bar), moved);
    EXPECT_EQ(bar->GetSize(), (Ui::Pixels{90, 20}));

    const auto menu = MakePopUp(2);
    // After the Move the pop-up stands at (3, 4). Going to (13, 4) therefore shifts everything by
    // (10, 0), and option 1 goes from (3, 24) to (13, 24).
    menu->Move({3, 4});
    menu->SetPosition({13, 4});
    EXPECT_EQ(PositionOf(*menu->GetOptions()[1]), (Ui::Pixels{13, 24}));
}

// SetZ gives the options the bar's z and the separators one more, here 30 and 31, so the bar spans
// two z levels.
TEST_F(MenuTest, StacksTheSeparatorsBehindTheOptions)
{
    const auto bar = MakeBar(3, {0, 1});
    bar->SetZ(30);
    EXPECT_EQ(bar->GetZ(), 30);
    for (const auto& part : Parts(*bar))
    {
        EXPECT_EQ(part.z, part.name.find("Separator") == std::string::npos ? 30 : 31) << part.name;
    }
    EXPECT_EQ(bar->GetZDepth(), 2);
}

// GetOptions hands back the same pointers on each call, in the order the options were given, and
// the names number them from 0.
TEST_F(MenuTest, GivesTheSameOptionsInBuildingOrder)
{
    const auto bar = MakeBar(3);
    const auto options = bar->GetOptions();
    EXPECT_EQ(bar->GetOptions(), options);
    EXPECT_EQ(bar->GetOptionCount(), 3u);
    EXPECT_THAT(UiTest::Names({options[0].get(), options[1].get(), options[2].get()}),
                ElementsAre("Main/Button0", "Main/Button1", "Main/Button2"));
    const auto menu = MakePopUp(2);
    EXPECT_EQ(menu->GetOptions(), menu->GetOptions());
    EXPECT_EQ(menu->GetOptionCount(), 2u);
}

// A bar counts as shown from the start, a pop-up only after Show, and showing the pop-up shows
// each of its parts.
TEST_F(MenuTest, ANewBarIsShownAsItsButtonsAreAndANewPopUpIsNot)
{
    EXPECT_TRUE(MakeBar(2)->IsShown());
    const auto menu = MakePopUp(2, {0});
    EXPECT_FALSE(menu->IsShown());
    menu->Show();
    EXPECT_TRUE(menu->IsShown());
    for (Ui::IWidget* part : menu->GetChildren())
    {
        EXPECT_TRUE(part->IsShown()) << part->GetName();
    }
    menu->Hide();
    EXPECT_FALSE(menu->IsShown());
    // After Close, Show does nothing: the menu stays hidden and closed, and so does every part.
    menu->Close();
    menu->Show();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_TRUE(menu->IsClosed());
    for (Ui::IWidget* part : menu->GetChildren())
    {
        EXPECT_TRUE(part->IsClosed()) << part->GetName();
    }
}

// With no options nothing is built, not even the separator asked for after option 0. Neither menu
// has a child or z depth, both are 0 by 0, and Show cannot make either of them shown.
TEST_F(MenuTest, AnEmptyMenuHasNoSizeAndIsNeverShown)
{
    const auto bar = MakeBar(0, {0});
    const auto menu = MakePopUp(0);
    for (const Ui::IWidget* empty : {static_cast<Ui::IWidget*>(bar.get()), static_cast<Ui::IWidget*>(menu.get())})
    {
        EXPECT_TRUE(empty->GetChildren().empty());
        EXPECT_EQ(empty->GetZDepth(), 0);
    }
    bar->Show();
    menu->Show();
    EXPECT_FALSE(bar->IsShown());
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(bar->GetSize(), (Ui::Pixels{0, 0}));
    EXPECT_EQ(menu->GetSize(), (Ui::Pixels{0, 0}));
}

// Pressing a second option does not release the first, and neither does letting time pass; only
// Release does.
TEST_F(MenuTest, APressedPopUpOptionStaysPressedUntilReleased)
{
    const auto menu = MakePopUp(3);
    const auto options = menu->GetOptions();
    options[0]->Press();
    options[1]->Press();
    TickAt(5000000);
    EXPECT_FALSE(options[0]->IsReleased()) << "no timer and no other option releases it";
    EXPECT_FALSE(options[1]->IsReleased());
    options[0]->Release();
    EXPECT_TRUE(options[0]->IsReleased());
}

// A cell size or colour value with too few components makes both builders fail, and the message
// names the key.
TEST_F(MenuTest, AnUnreadableKeyBuildsNothing)
{
    for (const std::string key : {"Ui/Font/CellSize", "Ui/NormalSecondaryColor"})
    {
        SCOPED_TRACE(key);
        Config().Set(key, "{1}");
        ::Test::ExpectApplicationError([] { MakeBar(2, {0}); }, "Failed to read configuration key: " + key + ".");
        ::Test::ExpectApplicationError([] { MakePopUp(2, {0}); }, "Failed to read configuration key: " + key + ".");
        // The key gets a readable value back, so in each pass of the loop only the key under test
        // fails.
        Config().Set(key, key == "Ui/Font/CellSize" ? "{10,20}" : "{1,2,3}");
    }
    // Neither failed build leaves a renderable behind.
    EXPECT_EQ(m_prism->RenderableCount(), 0u);
}
} // namespace
