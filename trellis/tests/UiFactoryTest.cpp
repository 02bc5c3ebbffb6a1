// The UI factory: each Create operation's widget with its parts' names, icons and cursor icons,
// the scroll bars' icons, languages, the one debug panel; and the export's checks in their order.
#include "UiFactoryImpl.h"
#include "UiServices.h"
#include "WidgetParts.h"

#include <artkit/PixelArray.h>
#include <common/ContentPaths.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakePrimitives.h>
#include <testsupport/Printers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::UnorderedElementsAreArray;
using WidgetPtr = boost::intrusive_ptr<Ui::IWidget>;

class UiFactoryTest : public UiTest::WithInput
{
protected:
    Ui::UiFactoryImpl m_factory;
};

TEST_F(UiFactoryTest, EveryCreateOperationBuildsItsWidgetWithItsPartsNamed)
{
    using Ui::ButtonKind;
    // One option is used for both menu entries, and the {0} in the menu bar row puts separator 0
    // between the two buttons.
    const Ui::MenuOption option{Tools::IconId::NewModelDown, Tools::IconId::NewModelUp, ButtonKind::Push,
                                Window::Key::Other, {}};
    struct Entry
    {
        const char* name;
        std::function<WidgetPtr()> make;
        std::vector<std::string> suffixes;
    };
    // Each row builds one widget and lists the names its parts must have, as suffixes on the row's
    // name; Frame, Panel, Image and Text have none.
    const Entry table[] = {
        {"Frame", [&] { return m_factory.CreateFrame({"Frame", {10, 10}, {}, 0}); }, {}},
        {"Panel", [&] { return m_factory.CreatePanel({"Panel", {10, 10}, {}, 0}); }, {}},
        {"Image",
         [&] { return m_factory.CreateImage({"Image", {10, 10}, {0, 0, 1, 1}, 0, RenderedContentKind::OverlayTexturedTriangles}); },
         {}},
        {"Button",
         [&] {
             return m_factory.CreateButton({"Button", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                                            ButtonKind::Push, 0, Window::Key::Other, {}},
                                           {});
         },
         {"/ReleasedFrame", "/ReleasedElevatedFrame", "/ReleasedSubduedFrame", "/ReleasedIcon", "/PressedFrame",
          "/PressedElevatedFrame", "/PressedSubduedFrame", "/PressedIcon"}},
        {"Text", [&] { return m_factory.CreateText({"Text", L"Hello", Ui::TextSize::Large, 0}); }, {}},
        {"TitleBar",
         [&] {
             return m_factory.CreateTitleBar(
                 {"TitleBar", {2, 2}, 14, Tools::IconId::CloseButtonDown, Tools::IconId::CloseButtonUp, L"Bar", 0});
         },
         {"/CloseButton", "/Frame", "/Caption"}},
        {"TextPanel", [&] { return m_factory.CreateTextPanel({"TextPanel", 2, 10, 0}); },
         {"/FramedPanel"}},
        {"MenuBar", [&] { return m_factory.CreateMenuBar({{option, option}, {0}, {2, 2}, "MenuBar", 0}); },
         {"/Button0", "/Separator0", "/Button1"}},
        {"TextButton", [&] { return m_factory.CreateTextButton({"TextButton", L"Go", {4, 2}, ButtonKind::Push, 0, 0}); },
         {"/released_frame", "/released_text", "/pressed_frame", "/pressed_text"}},
        {"PopUpMenu", [&] { return m_factory.CreatePopUpMenu({"PopUpMenu", {L"One", L"Two"}, {0}, {4, 1}, 0}); },
         {"/Option0", "/Separator0", "/Option1"}},
        {"UpDown",
         [&] {
             return m_factory.CreateNumericUpDown({"UpDown", {0, 9}, 4, 2, 2, 0, Window::Key::Other, Window::Key::Other});
         },
         {"/Panel", "/UpButton", "/DownButton"}},
        {"Window", [&] { return m_factory.CreateTitledWindow({"Window", {14, 16}, {2, 2}, L"Window", 0, 0}); },
         {"/TitleBar", "/ContentBackground"}},
        {"EditBox", [&] { return m_factory.CreateEditBox({"EditBox", {8, 2}, 20, Ui::AnyTextInput, 0}); },
         {"/TextLabel", "/Panel"}},
        {"Across", [&] { return m_factory.CreateHorizontalScrollBar({"Across", {12, 2}, 10, 0}); },
         {"/Rail", "/Increment", "/Decrement", "/Handle"}},
        {"Down", [&] { return m_factory.CreateVerticalScrollBar({"Down", {2, 12}, 10, 0}); },
         {"/Rail", "/Increment", "/Decrement", "/Handle"}},
    };
    for (const Entry& entry : table)
    {
        const WidgetPtr widget = entry.make();
        // An ASSERT inside the loop ends the whole case at the first null widget, so later rows go
        // unchecked.
        ASSERT_NE(widget, nullptr) << entry.name;
        EXPECT_EQ(widget->GetName(), entry.name);
        std::vector<std::string> expected;
        for (const std::string& suffix : entry.suffixes)
        {
            expected.push_back(entry.name + suffix);
        }
        // The part names are compared as an unordered set, so the order of the children does not
        // matter.
        EXPECT_THAT(UiTest::Names(widget->GetChildren()), UnorderedElementsAreArray(expected)) << entry.name;
    }
}

TEST_F(UiFactoryTest, AnIconIsItsAtlasAreaInItsOwnSizeAndNameAndNothingDrawsNothing)
{
    const auto ok = m_factory.CreateIcon(Tools::IconId::OkButtonUp);
    EXPECT_EQ(ok->GetName(), "Icon/OkButtonUp");
    // An icon takes its size from its area in the atlas, here 32 × 32.
    EXPECT_EQ(ok->GetSize(), (Ui::Pixels{32, 32}));
    EXPECT_EQ(ok->GetZ(), 0);
    ok->Show();
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, *m_tools->GetIconAtlas(), "Icon/OkButtonUp", "Icon/OkButtonUp"));

    const auto nothing = m_factory.CreateIcon(Tools::IconId::Nothing);
    nothing->Show();
    // The Nothing icon is filed as Null content, which is drawn as nothing.
    EXPECT_NE(UiTest::FiledUnder(*m_prism, nothing->GetName(), RenderedContentKind::Null), nullptr);

    const auto cursor = m_factory.CreateCursorIcon(Tools::IconId::Nothing);
    cursor->Show();
    // A cursor icon is filed as a cursor even for Nothing.
    EXPECT_NE(UiTest::FiledUnder(*m_prism, cursor->GetName(), RenderedContentKind::OverlayCursor), nullptr);
    const auto selection = m_factory.CreateCursorIcon(Tools::IconId::SelectionCursor);
    selection->Show();
    EXPECT_NE(UiTest::FiledUnder(*m_prism, "Icon/SelectionCursor", RenderedContentKind::OverlayCursor), nullptr);
    EXPECT_EQ(selection->GetSize(), (Ui::Pixels{64, 64}));
}

TEST_F(UiFactoryTest, AnIconTheAtlasLacksShowsTheMissingIconInItsOwnSizeAndName)
{
    // Larger than the whole atlas, so it is left out of it.
    m_tools->CreatePixelArray({600, 600}, {255, 0, 0, 255})->SaveAsPng(Common::Paths::UiIconsFolder + "/huge.png");
    Config().Set("Icon/UpButtonUp", "huge.png");
    const auto& atlas = *m_tools->GetIconAtlas();
    ASSERT_FALSE(atlas.Find("Icon/UpButtonUp"));

    const auto icon = m_factory.CreateIcon(Tools::IconId::UpButtonUp);
    EXPECT_EQ(icon->GetName(), "Icon/UpButtonUp");
    EXPECT_EQ(icon->GetSize(), (Ui::Pixels{32, 16}));
    icon->Show();
    EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, "Icon/UpButtonUp", "Icon/Missing"));
}

TEST_F(UiFactoryTest, ScrollBarsGetTheArrowsOfTheirOrientationAndButtonsOfTwoCells)
{
    struct Entry
    {
        const char* name;
        bool vertical;
        const char* part;
        const char* released;
        const char* pressed;
    };
    // Increment points right or down and Decrement points left or up, depending on orientation;
    // the handle has the same icons either way.
    const Entry table[] = {
        {"Across", false, "/Increment", "Icon/ArrowRightUp", "Icon/ArrowRightDown"},
        {"Across", false, "/Decrement", "Icon/ArrowLeftUp", "Icon/ArrowLeftDown"},
        {"Across", false, "/Handle", "Icon/ScrollBarHandleUp", "Icon/ScrollBarHandleDown"},
        {"Down", true, "/Increment", "Icon/ArrowDownUp", "Icon/ArrowDownDown"},
        {"Down", true, "/Decrement", "Icon/ArrowUpUp", "Icon/ArrowUpDown"},
        {"Down", true, "/Handle", "Icon/ScrollBarHandleUp", "Icon/ScrollBarHandleDown"},
    };
    const auto& atlas = *m_tools->GetIconAtlas();
    for (const Entry& entry : table)
    {
        const Ui::ScrollBarDescription description{entry.name, entry.vertical ? Ui::Cells{2, 12} : Ui::Cells{12, 2}, 10, 0};
        const auto bar = entry.vertical ? m_factory.CreateVerticalScrollBar(description)
                                        : m_factory.CreateHorizontalScrollBar(description);
        EXPECT_EQ(bar->GetOrientation(),
                  entry.vertical ? Ui::ScrollBarOrientation::Vertical : Ui::ScrollBarOrientation::Horizontal);
        auto& button = dynamic_cast<Ui::IButton&>(UiTest::PartNamed(*bar, entry.name + std::string(entry.part)));
        // Only the arrow buttons are checked for a 2-cell, 32-pixel size; the handle's size is
        // left unchecked.
        if (std::string(entry.part) != "/Handle")
        {
            EXPECT_EQ(button.GetSize(), (Ui::Pixels{32, 32})) << entry.name << entry.part;
        }
        const std::string icon = button.GetName();
        button.Show();
        EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, icon + "/ReleasedIcon", entry.released)) << entry.name << entry.part;
        // Pressing and then showing again draws the pressed icon in place of the released one.
        button.Press();
        button.Show();
        EXPECT_TRUE(UiTest::ShowsIcon(*m_prism, atlas, icon + "/PressedIcon", entry.pressed)) << entry.name << entry.part;
    }
}

TEST_F(UiFactoryTest, AnyLanguageButEnglishFallsBackToEnglish)
{
    Ui::IStrings* const english = m_factory.GetStrings();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->NewModel(), L"New Model");
    // Every name tried, including "English" itself, gives back the same English strings object.
    for (const wchar_t* language : {L"english", L"Klingon", L"", L"English"})
    {
        m_factory.SetLanguage(language);
        EXPECT_EQ(m_factory.GetStrings(), english);
    }
}

TEST_F(UiFactoryTest, HandsOutOneDebugPanelAndANewDecoratorEveryTime)
{
    const auto panel = m_factory.GetDebugPanel();
    EXPECT_EQ(panel->GetName(), "DebugPanel");
    // The debug panel is made once and handed back on each later call, while each decorator
    // request makes a new one.
    EXPECT_EQ(m_factory.GetDebugPanel(), panel);

    const auto decorator = m_factory.CreateTitledWindowDecorator();
    ASSERT_NE(decorator, nullptr);
    EXPECT_NE(m_factory.CreateTitledWindowDecorator(), decorator);

    // At a width of 40 the two words stay on one line.
    const auto lines = m_factory.CreateTextLines(L"one two", "Note", 40, Ui::TextSize::Small);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetText(), L"one two");
}

// The export, with every service it requires registered unless a case takes some away.
class UiFactoryExport : public UiTest::WithFakeGlyphs
{
protected:
    // The export returns a raw pointer; wrapping it makes sure the factory is deleted when the
    // case ends.
    std::unique_ptr<Ui::SUiFactory> Manufacture() { return std::unique_ptr<Ui::SUiFactory>(Ui::ManufactureUiWidgetFactory()); }
    // The services in the order the export checks them.
    std::vector<std::function<void()>> Removals()
    {
        return {[this] { m_ids.Release(); },     [this] { m_prism.Release(); },      [this] { m_primitives.Release(); },
                [this] { m_tools.Release(); },   [this] { m_frames.Release(); },     [this] { m_config.Release(); }};
    }

    ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory> m_primitives;
};

class MissingService : public UiFactoryExport, public ::testing::WithParamInterface<std::size_t>
{
};

// Each case takes away its service and every one checked after it, so the message shows that the
// services before it were checked first and found.
TEST_P(MissingService, IsNamedByTheFirstOneMissing)
{
    const char* const messages[] = {"Ui Factory requires Runtime Unique Id!",      "Ui Factory requires Prism!",
                                    "Ui Factory requires Primitives Factory!", "Ui Factory requires Artkit!",
                                    "Ui Factory requires message totem!",      "Ui Factory requires config file!"};
    const auto removals = Removals();
    // Each case removes its service and every one after it; for case 2 that leaves the unique ids
    // and Prism, so the message names the Primitives Factory.
    for (std::size_t i = GetParam(); i < removals.size(); ++i)
    {
        removals[i]();
    }
    ::Test::ExpectApplicationError([this] { Manufacture(); }, messages[GetParam()]);
}

// The range gives one case for each of the six services.
INSTANTIATE_TEST_SUITE_P(Ui, MissingService, ::testing::Range<std::size_t>(0, 6));

TEST_F(UiFactoryExport, ACallAfterAFailedOneIsASecondInstance)
{
    m_primitives.Release();
    ::Test::ExpectApplicationError([this] { Manufacture(); }, "Ui Factory requires Primitives Factory!");
    ::Test::ExpectApplicationError([this] { Manufacture(); }, "Multiple instances of UI Factory!");
}

TEST_F(UiFactoryExport, MakesAFactoryWithTheEnglishTexts)
{
    const auto factory = Manufacture();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->GetStrings()->Save(), L"Save");
    ::Test::ExpectApplicationError([this] { Manufacture(); }, "Multiple instances of UI Factory!");
}
} // namespace
