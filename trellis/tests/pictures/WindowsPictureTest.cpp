// Titled windows, title bars, menus, scroll bars and the debug panel as the renderer draws them.
#include "Button.h"
#include "DebugPanel.h"
#include "Menu.h"
#include "ScrollBar.h"
#include "Text.h"
#include "TextButton.h"
#include "TitleBar.h"
#include "TitledWindow.h"
#include "UiStage.h"
#include "WidgetParts.h"

#include <trellis/TextPanel.h>

#include <gtest/gtest.h>

namespace
{
using UiTest::PixelIsNear;
using UiTest::TextPixels;

constexpr Common::Rgb Base = UiTest::Default::BaseColor;
constexpr Common::Rgb Background = UiTest::Default::BackgroundColor;

class WindowsPicture : public UiTest::UiStage
{
protected:
    WindowsPicture() : UiStage(640, 400) {}

    static Ui::ScrollBarRecord Bar(const std::string& name, Ui::ScrollBarOrientation orientation, std::uint32_t count)
    {
        const bool vertical = orientation == Ui::ScrollBarOrientation::Vertical;
        Ui::ScrollBarRecord record;
        record.m_name = name;
        record.m_orientation = orientation;
        record.m_incrementReleasedIcon = vertical ? Tools::IconId::ArrowDownUp : Tools::IconId::ArrowRightUp;
        record.m_incrementPressedIcon = vertical ? Tools::IconId::ArrowDownDown : Tools::IconId::ArrowRightDown;
        record.m_decrementReleasedIcon = vertical ? Tools::IconId::ArrowUpUp : Tools::IconId::ArrowLeftUp;
        record.m_decrementPressedIcon = vertical ? Tools::IconId::ArrowUpDown : Tools::IconId::ArrowLeftDown;
        record.m_handleReleasedIcon = Tools::IconId::ScrollBarHandleUp;
        record.m_handlePressedIcon = Tools::IconId::ScrollBarHandleDown;
        record.m_cells = vertical ? Ui::Cells{2, 12} : Ui::Cells{12, 2};
        record.m_count = count;
        return record;
    }
};

TEST_F(WindowsPicture, WindowsBarsMenusScrollBarsAndTheDebugPanelShowWhereAndHowTheySay)
{
    // A window's contents are placed by its owner, relative to where the window stands; moving
    // the window moves them along.
    auto& window = Stage(Ui::MakeTitledWindow({"Tools", {14, 8}, {2, 2}, L"Tools", 0, 10}));
    auto label = Ui::MakeText({"Tools/Label", L"Brush size", Ui::TextSize::Large, 0});
    label->SetPosition({16, 48});
    window.AddContent(label);
    auto apply = Ui::MakeTextButton({"Tools/Apply", L"Apply", {6, 2}, Ui::ButtonKind::Push, 0, 0});
    apply->SetPosition({16, 88});
    window.AddContent(apply);
    auto ok = Ui::MakeButton({"Tools/Ok", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                              Ui::ButtonKind::Push, 0, Window::Key::Other, {}},
                             {});
    ok->SetPosition({176, 88});
    window.AddContent(ok);
    window.SetPosition({10, 10});
    // The window manager stacks its windows this way: the contents at the window's z, in front of
    // the bar and the background.
    window.SetZ(10);

    Stage(Ui::MakeTitleBar({"Plain", {0, 0}, 14, Tools::IconId::Nothing, Tools::IconId::Nothing, L"No close button", 10}))
        .SetPosition({10, 190});

    Ui::MenuOption option;
    std::vector<Ui::MenuOption> options;
    for (const auto icon : {Tools::IconId::NewModelUp, Tools::IconId::OpenModelUp, Tools::IconId::SaveModelUp})
    {
        option.m_pressedIcon = option.m_releasedIcon = icon;
        options.push_back(option);
    }
    Stage(Ui::MakeMenuBar({options, {0}, {2, 2}, "Menu", 10})).SetPosition({280, 10});
    Stage(Ui::MakePopUpMenu({"File", {L"New", L"Open", L"Save as"}, {1}, {6, 2}, 10})).SetPosition({280, 42});

    // Seven positions over a travel of six cells: 16 pixels a step.
    auto& across = Stage(Ui::MakeScrollBar(Bar("Across", Ui::ScrollBarOrientation::Horizontal, 7)));
    across.SetPosition({280, 200});
    for (int step = 0; step < 4; ++step)
    {
        across.Increment(0);
    }
    auto& down = Stage(Ui::MakeScrollBar(Bar("Down", Ui::ScrollBarOrientation::Vertical, 7)));
    down.SetPosition({590, 10});
    down.Increment(0);

    auto& debug = Stage(Ui::MakeDebugPanel());
    debug.SetPosition({10, 250});
    debug.SetMessage(L"Frame rate: 60 fps", 0);
    debug.SetMessage(L"Window: Tools", 1);

    const auto& picture = Draw("windows");

    // The title strip, right of the close button and clear of the caption and outline.
    for (int x : {200, 230})
    {
        EXPECT_TRUE(PixelIsNear(picture, x, 14, Base));
        EXPECT_TRUE(PixelIsNear(picture, x, 36, Base));
    }
    auto& bar = *window.GetTitleBar();
    EXPECT_GT(TextPixels(picture, UiTest::PartNamed(bar, "Tools/TitleBar/Caption")), 30);
    EXPECT_GT(TextPixels(picture, *label), 30);
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CloseButtonUp, {10, 10}));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, {186, 98}));
    // The window's background, between its contents.
    EXPECT_TRUE(PixelIsNear(picture, 200, 70, Background));

    auto& lines = dynamic_cast<Ui::ITextPanel&>(UiTest::PartNamed(debug, "DebugPanel/Panel"));
    EXPECT_GT(TextPixels(picture, *lines.GetLine(0)), 30);
    EXPECT_GT(TextPixels(picture, *lines.GetLine(1)), 30);

    // Four steps put the handle 64 pixels along the rail, which starts one pixel inside the
    // decrement button; the rail's fill shows on both sides of it.
    EXPECT_EQ(across.GetScrollPosition(), 4u);
    const Ui::Pixels rail = UiTest::PositionOf(UiTest::PartNamed(across, "Across/Rail"));
    EXPECT_EQ(rail, (Ui::Pixels{311, 200}));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::ScrollBarHandleUp, {311 + 64, 200}));
    EXPECT_TRUE(PixelIsNear(picture, 311 + 32, 216, Background));
    EXPECT_TRUE(PixelIsNear(picture, 311 + 112, 216, Background));
    // One step down the vertical bar.
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::ScrollBarHandleUp, {590, 10 + 31 + 16}));
    EXPECT_TRUE(PixelIsNear(picture, 606, 10 + 31 + 8, Background));
}
} // namespace
