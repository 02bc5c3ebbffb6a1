/*
 * Builds the palette's toggle buttons through the UI factory, reading both border colours from
 * configuration at every call. It also swaps a ramp's hue button for a new one in the ramp's
 * current shade.
 */
#include "windows/HueButton.h"

#include "base/EditorSettings.h"

#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>

#include <array>

namespace Editor
{
boost::intrusive_ptr<Ui::IButton> MakePaletteButton(const Common::Rgb& color)
{
    const Common::Rgb inactive = Common::Config::ReadKey(Settings::PaletteInactiveBorder);
    const Common::Rgb active = Common::Config::ReadKey(Settings::PaletteActiveBorder);
    constexpr Common::Rgb black{0, 0, 0};
    // The colour's text form goes into the button's name, so each colour gives a different name.
    const Ui::ButtonDescription description{"PaletteButton" + Vyko::ColorToText(color),
                                            {1, 1},
                                            Tools::IconId::Nothing,
                                            Tools::IconId::Nothing,
                                            Ui::ButtonKind::Toggle,
                                            0,
                                            Window::Key::Other,
                                            {}};
    return Vyko::Singleton<Ui::SUiFactory>::Instance()->CreateButton(
        description, std::array<Common::Rgb, 6>{color, inactive, color, active, black, black});
}

void ShadeInfo::ReplaceHueButton(Ui::ITitledWindow* window)
{
    const auto button = MakePaletteButton(RgbOf(m_color));
    // The depth and position are taken from the old button while it is still in the window, so the
    // new one lands exactly where it was.
    button->SetZ(m_button->GetZ());
    button->SetPosition(m_button->GetPosition());
    m_link = button->OnPressed();
    window->RemoveContent(m_button->GetId());
    window->AddContent(button);
    // From here on, m_button and m_link both belong to the new button.
    m_button = button;
}
} // namespace Editor
