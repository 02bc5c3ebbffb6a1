// The main menu as the editor builds it: sixteen options in their groups, in front of every other
// window, centred at the top of the drawable area.
#include "windows/MainMenu.h"

#include <artkit/IconInfo.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <trellis/ButtonKind.h>
#include <trellis/UiKeys.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{
using Kind = Ui::ButtonKind;
using Tools::IconId;

constexpr unsigned short Width = 1000;
// Sixteen options of 32 pixels and six separators of 8.
constexpr unsigned short BarWidth = 16 * 32 + 6 * 8;

class MainMenuStage : public ::Test::HeadlessStage
{
protected:
    MainMenuStage() : HeadlessStage("sculptor", Width, 64) {}

    // As the editor has it: built, and shown every frame.
    Editor::MainMenu& Build()
    {
        m_menu = Editor::MakeMainMenu();
        m_menu->GetBar().Show();
        return *m_menu;
    }

    boost::intrusive_ptr<Editor::MainMenu> m_menu;
};

TEST_F(MainMenuStage, HoldsSixteenOptionsInIdOrderWithTheirKindsAndGroups)
{
    const auto& menu = Build();
    const auto options = menu.GetBar().GetOptions();
    ASSERT_EQ(options.size(), 16u);
    ASSERT_EQ(menu.GetOptions().size(), 16u);
    const std::set<int> toggles{Editor::MainMenuEntry::Paste, Editor::MainMenuEntry::ToolsWindow,
                                Editor::MainMenuEntry::Rosetta, Editor::MainMenuEntry::StudioWindow};
    std::set<int> separatedAfter;
    for (int entry = 0; entry < 16; ++entry)
    {
        const auto& option = options[static_cast<std::size_t>(entry)];
        EXPECT_EQ(option->GetName(), "Editor/MainMenu/Button" + std::to_string(entry));
        EXPECT_EQ(&menu.Option(entry), option.get()) << entry;
        EXPECT_EQ(option->GetKind(), toggles.count(entry) ? Kind::Toggle : Kind::Push) << entry;
        EXPECT_EQ(option->GetSize(), (Ui::Pixels{32, 32})) << entry;
        if (entry > 0 && option->GetPosition().m_x - options[entry - 1]->GetPosition().m_x != 32)
        {
            separatedAfter.insert(entry - 1);
        }
    }
    EXPECT_EQ(separatedAfter, (std::set<int>{3, 4, 6, 10, 13, 14}));
    std::vector<std::string> separators;
    for (const Ui::IWidget* part : menu.GetBar().GetChildren())
    {
        if (part->GetName().find("/Separator") != std::string::npos)
        {
            separators.push_back(part->GetName());
        }
    }
    EXPECT_THAT(separators, testing::ElementsAre("Editor/MainMenu/Separator3", "Editor/MainMenu/Separator4",
                                                 "Editor/MainMenu/Separator6", "Editor/MainMenu/Separator10",
                                                 "Editor/MainMenu/Separator13", "Editor/MainMenu/Separator14"));
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(MainMenuStage, StandsInFrontOfTheEditorsWindowsCentredAcrossTheTop)
{
    auto& menu = Build();
    // A window of the editor's layer registered later still lies behind the bar: a smaller z lies
    // in front.
    const auto window = Factory().CreateTitledWindow({"Editor/Window", {4, 4}, {0, 0}, L"Window", 0, 0});
    window->Show();
    Windows().Show(window, 0);
    ASSERT_EQ(Windows().GetWindows().size(), 2u);
    EXPECT_LT(menu.GetBar().GetZ() + menu.GetBar().GetZDepth(), window->GetZ());

    ASSERT_EQ(menu.GetBar().GetSize(), (Ui::Pixels{BarWidth, 32}));
    EXPECT_EQ(menu.GetBar().GetPosition(), (Ui::Pixels{(Width - BarWidth) >> 1, 0}));
    // Centred again after the window changed its width; a window narrower than the bar leaves it
    // sticking out by as much on the left as on the right.
    for (const unsigned short width : {800, 500})
    {
        SetDrawableSize(width, 64);
        menu.Centre();
        EXPECT_EQ(static_cast<short>(menu.GetBar().GetPosition().m_x), (width - BarWidth) / 2) << width;
        EXPECT_EQ(menu.GetBar().GetPosition().m_y, 0) << width;
        EXPECT_EQ(menu.Option(0).GetPosition().m_x, menu.GetBar().GetPosition().m_x) << width;
    }
}

TEST_F(MainMenuStage, IsDrawnAsItsIconsInTheirGroups)
{
    const auto& menu = Build();
    struct Look
    {
        IconId released;
        IconId pressed;
    };
    // By id; the clipboard's icons come before undo's and redo's.
    const Look looks[] = {
        {IconId::NewModelUp, IconId::NewModelDown},
        {IconId::OpenModelUp, IconId::OpenModelDown},
        {IconId::SaveModelUp, IconId::SaveModelDown},
        {IconId::SaveModelAsUp, IconId::SaveModelAsDown},
        {IconId::ModelPropertiesUp, IconId::ModelPropertiesDown},
        {IconId::UndoUp, IconId::UndoDown},
        {IconId::RedoUp, IconId::RedoDown},
        {IconId::CopyUp, IconId::CopyDown},
        {IconId::CutUp, IconId::CutDown},
        {IconId::PasteUp, IconId::PasteDown},
        {IconId::DoubleResolutionUp, IconId::DoubleResolutionDown},
        {IconId::ToolsUp, IconId::ToolsDown},
        {IconId::RosettaUp, IconId::RosettaDown},
        {IconId::SwitchStudioUp, IconId::SwitchStudioDown},
        {IconId::MakeSpritesUp, IconId::MakeSpritesDown},
        {IconId::ExitUp, IconId::ExitDown},
    };
    const auto options = menu.GetBar().GetOptions();
    ASSERT_EQ(options.size(), std::size(looks));

    const auto& picture = Draw("main_menu");
    for (std::size_t entry = 0; entry < options.size(); ++entry)
    {
        EXPECT_TRUE(ShowsIcon(picture, looks[entry].released, options[entry]->GetPosition())) << "option " << entry;
    }
    // Each separator fills the gap after its option; the drawable area shows past both ends.
    const auto separator = Common::Config::ReadKey(Ui::Keys::NormalSecondaryColor);
    for (const std::size_t after : {3, 4, 6, 10, 13, 14})
    {
        const auto at = options[after]->GetPosition();
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(at.m_x + 36, 16), {separator.m_r, separator.m_g, separator.m_b, 255}, 2))
            << "after option " << after;
    }
    const auto bar = menu.GetBar().GetPosition();
    EXPECT_TRUE(::Test::NearColor(picture.GetPixel(bar.m_x - 2, 16), ClearColor, 2));
    EXPECT_TRUE(::Test::NearColor(picture.GetPixel(bar.m_x + BarWidth + 1, 16), ClearColor, 2));

    // Pressed, each option shows its other icon; no clock moves here to let the push options go.
    for (const auto& option : options)
    {
        option->Press();
    }
    const auto& pressed = Draw();
    for (std::size_t entry = 0; entry < options.size(); ++entry)
    {
        EXPECT_TRUE(ShowsIcon(pressed, looks[entry].pressed, options[entry]->GetPosition())) << "option " << entry;
    }
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
