// Icon buttons, text buttons and lines of text as the renderer draws them.
#include "Button.h"
#include "Text.h"
#include "TextButton.h"
#include "UiStage.h"
#include "WidgetParts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using UiTest::Area;
using UiTest::CountNear;
using UiTest::PixelIsNear;

constexpr Common::Rgb Base = UiTest::Default::BaseColor;
constexpr Common::Rgb Pressed = UiTest::Default::NormalSecondaryColor;
constexpr Common::Rgb Disabled = UiTest::Default::DisabledColor;
constexpr Common::Rgb Elevated = UiTest::Default::ElevatedColor;
constexpr Common::Rgb Foreground = UiTest::Default::Foreground;

class ButtonsPicture : public UiTest::UiStage
{
protected:
    ButtonsPicture() : UiStage(480, 320) {}

    // A 2 × 2-cell toggle button (it stays pressed however the clock moves) at the position in the
    // state, pressed first when asked.
    void StageButton(const Ui::Pixels& position, Tools::IconId icon, bool pressed, std::uint32_t state)
    {
        const std::string name = "Button" + std::to_string(++m_made);
        auto& button = Stage(Ui::MakeButton({name, {2, 2}, icon, icon, Ui::ButtonKind::Toggle, 4, Window::Key::Other, {}}, {}));
        button.SetPosition(position);
        if (pressed)
        {
            button.Press();
        }
        button.SetState(state);
    }
    void StageTextButton(const Ui::Pixels& position, const std::wstring& text, bool pressed, bool borderless)
    {
        const std::string name = "TextButton" + std::to_string(++m_made);
        auto& button = Stage(Ui::MakeTextButton({name, text, {6, 2}, Ui::ButtonKind::Toggle, 4, borderless}));
        button.SetPosition(position);
        if (pressed)
        {
            button.Press();
        }
    }
    Ui::IText& StageText(const Ui::Pixels& position, const std::wstring& text, Ui::TextSize size)
    {
        auto& line = Stage(Ui::MakeText({"Line" + std::to_string(++m_made), text, size, 4}));
        line.SetPosition(position);
        return line;
    }

    int m_made = 0;
};

TEST_F(ButtonsPicture, ButtonsInEachLookAndStateTextButtonsAndTextsShowTheirColours)
{
    // Without icons the faces show; a pressed button cannot be disabled (that releases it).
    StageButton({10, 10}, Tools::IconId::Nothing, false, 1);
    StageButton({50, 10}, Tools::IconId::Nothing, true, 1);
    StageButton({90, 10}, Tools::IconId::Nothing, false, 2);
    StageButton({130, 10}, Tools::IconId::Nothing, false, 0);
    StageButton({170, 10}, Tools::IconId::Nothing, true, 0);
    // With icons, in the same looks and states.
    StageButton({10, 50}, Tools::IconId::OkButtonUp, false, 1);
    StageButton({50, 50}, Tools::IconId::OkButtonDown, true, 1);
    StageButton({90, 50}, Tools::IconId::CancelButtonUp, false, 2);
    StageButton({130, 50}, Tools::IconId::CancelButtonUp, false, 0);
    StageButton({170, 50}, Tools::IconId::CancelButtonDown, true, 0);
    StageTextButton({10, 100}, L"Released", false, false);
    StageTextButton({120, 100}, L"Pressed", true, false);
    StageTextButton({230, 100}, L"Plain", false, true);
    StageTextButton({340, 100}, L"Plain down", true, true);
    Ui::IText& ascii = StageText({10, 150}, L"The quick brown fox, 0123456789!", Ui::TextSize::Large);
    StageText({10, 190}, L"Zo\u00eb \u00df \u0416 \u03a9 \u20ac \u00c5ngstr\u00f6m", Ui::TextSize::Large);
    StageText({10, 230}, L"Small: na\u00efve caf\u00e9 \u0416\u0438\u0437\u043d\u044c", Ui::TextSize::Small);

    const auto& picture = Draw("buttons");

    // The faces, away from the outline.
    for (int x : {14, 26, 38})
    {
        EXPECT_TRUE(PixelIsNear(picture, x, 26, Base));
        EXPECT_TRUE(PixelIsNear(picture, 40 + x, 26, Pressed));
        EXPECT_TRUE(PixelIsNear(picture, 80 + x, 26, Disabled));
        EXPECT_TRUE(PixelIsNear(picture, 120 + x, 26, Elevated));
    }
    // An icon covers its button's face in its own colours, in either look.
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, {10, 50}));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonDown, {50, 50}));

    // A line of text has foreground pixels inside its rectangle and none around it.
    const Ui::Pixels size = UiTest::SizeOf(ascii);
    const Ui::Pixels at = UiTest::PositionOf(ascii);
    ASSERT_GT(size.m_x, 100);
    EXPECT_GT(CountNear(picture, {at.m_x, at.m_y, size.m_x, size.m_y}, Foreground, 12), 50);
    const Area around[4] = {{at.m_x - 8, at.m_y - 8, size.m_x + 16, 6},
                            {at.m_x - 8, at.m_y + size.m_y + 8, size.m_x + 16, 6},
                            {at.m_x - 8, at.m_y, 6, size.m_y},
                            {at.m_x + size.m_x + 2, at.m_y, 6, size.m_y}};
    for (const Area& band : around)
    {
        EXPECT_EQ(CountNear(picture, band, Foreground, 60), 0);
    }
}
} // namespace
