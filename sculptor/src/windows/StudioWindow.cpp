/*
 * Builds the Studio window and ties each control to the renderer's studio. The up-downs write the
 * sun's elevation, azimuth and intensity and the ambient grey through change links. The check
 * boxes write the totem's attach flag or run the caller's light callback. The constructor seeds
 * every up-down from the studio before attaching its handler, applies the stored switches and
 * hides the window. The destructor writes the position, the switches and any value the user
 * changed back to the configuration, but only while that configuration still exists.
 */
#include "windows/StudioWindow.h"

#include "base/EditorSettings.h"
#include "windows/CellGrid.h"
#include "windows/WidgetPlacement.h"
#include "windows/WindowPosition.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageTotem.h>
#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <toolbelt/Singleton.h>
#include <trellis/Strings.h>
#include <trellis/UiFactory.h>

#include <cmath>
#include <string>
#include <utility>

namespace Editor
{
namespace
{
// Also the prefix of the check boxes' names, as in "Studio/Attach".
const std::string WindowName = "Studio";
// The renderer reads these when it builds its studio.
const std::string SunIntensityKey = "Studio/Sun/DefaultIntensityPermille";
const std::string AmbientColorKey = "Studio/Ambient/DefaultColor";

Ui::SUiFactory& Factory()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

Vulkan::IStudio& Studio()
{
    // The renderer and its studio must already exist; neither pointer is checked.
    return *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio();
}

Vulkan::ISun& Sun()
{
    return *Studio().GetSun();
}

Common::SMessageTotem& Totem()
{
    return *Vyko::Singleton<Common::SMessageTotem>::Instance();
}

// The control's value whenever it changes.
boost::intrusive_ptr<Ui::IUiLink> OnChange(Ui::INumericUpDown& control, std::function<void(std::int32_t)> apply)
{
    // The control is captured by reference, so it must outlive the link; StudioWindow keeps both
    // as members.
    auto link = control.OnValueChanged();
    link->SetCallback([&control, apply = std::move(apply)](std::uint64_t) { apply(control.GetValue()); });
    return link;
}

boost::intrusive_ptr<Ui::IUiLink> Connect(boost::intrusive_ptr<Ui::IUiLink> link, std::function<void()> handler)
{
    // The handler ignores the id the link passes.
    link->SetCallback([handler = std::move(handler)](std::uint64_t) { handler(); });
    return link;
}

// The mean level of the three channels in percent, to the nearest whole one. Not truncated: the
// grey of a percent is truncated already (50 gives 127, 49.8 percent), and a percent read back
// from its grey must be the percent again, or every start would show one less.
std::int32_t AmbientPercent(const Common::Rgb& color)
{
    const auto percent = [](std::uint8_t channel) { return static_cast<float>(channel) / 255.0f * 100.0f; };
    // A grey of 127 reads as 49.8 percent in each channel; their mean is 49.8, which rounds to 50,
    // the percent that produced it.
    return static_cast<std::int32_t>(std::lround((percent(color.m_r) + percent(color.m_g) + percent(color.m_b)) / 3.0f));
}

std::uint8_t GreyOf(std::int32_t percent)
{
    // GreyOf(50) is 127.5, truncated to 127; the clamp keeps anything above 100 percent at 255.
    const auto grey = static_cast<std::int32_t>(static_cast<float>(percent) / 100.0f * 255.0f);
    return grey > 255 ? 255 : static_cast<std::uint8_t>(grey);
}

Ui::CheckBoxButton AddCheckBox(Ui::ITitledWindowDecorator& decorator, const Ui::TitledWindowPtr& window,
                               const CellGrid& grid, const std::string& suffix, const std::wstring& label, unsigned row)
{
    // Named after the window, as "Studio/Attach" or "Studio/Light".
    auto box = decorator.AddCheckBoxButton({WindowName + suffix, label}, window);
    PlaceCheckBox(box, grid.Pixels(1, row));
    return box;
}

// Its label a cell high above it.
Ui::LabelledUpDown AddControl(Ui::ITitledWindowDecorator& decorator, const Ui::TitledWindowPtr& window,
                              const CellGrid& grid, const std::string& suffix, const std::wstring& label,
                              Ui::ValueRange range, unsigned row)
{
    auto control = decorator.AddLabelledUpDown({label, Ui::TextSize::Small, suffix, range, {0, 1}, Ui::LabelAbove, 0}, window);
    PlaceLabelledUpDown(control, grid.Pixels(1, row));
    return control;
}
} // namespace

StudioWindow::StudioWindow(const boost::intrusive_ptr<Ui::ITitledWindow>& window, Ui::CheckBoxButton&& lightBox,
                           Ui::CheckBoxButton&& attachBox, Ui::LabelledUpDown&& yawAngle, Ui::LabelledUpDown&& pitchAngle,
                           Ui::LabelledUpDown&& intensity, Ui::LabelledUpDown&& ambient, LightCallback light)
    : m_widget(window), m_window(window), m_lightBox(std::move(lightBox)), m_attachBox(std::move(attachBox)),
      m_yawAngle(std::move(yawAngle)), m_pitchAngle(std::move(pitchAngle)), m_intensity(std::move(intensity)),
      m_ambient(std::move(ambient))
{
    Vulkan::ISun& sun = Sun();
    // Each value is set before its handler is attached, so seeding the control does not write the
    // value back to the sun.
    YawAngle().SetValue(sun.GetElevation());
    m_yawAngleChanged = OnChange(YawAngle(), [&sun](std::int32_t degrees) { sun.SetElevation(static_cast<std::uint16_t>(degrees)); });
    PitchAngle().SetValue(sun.GetAzimuth());
    m_pitchAngleChanged = OnChange(PitchAngle(), [&sun](std::int32_t degrees) { sun.SetAzimuth(static_cast<std::uint16_t>(degrees)); });
    // An intensity of 0.805 shows as lround(80.5) = 81. Nothing is stored until the user changes
    // the box.
    Intensity().SetValue(static_cast<std::int32_t>(std::lround(sun.GetIntensity() * 100.0f)));
    m_intensityChanged = OnChange(Intensity(), [this, &sun](std::int32_t percent) {
        // Only multiples of ten permille can come from the box; for example, 81 percent becomes
        // 810.
        m_intensityPermille = percent * 10;
        sun.SetIntensity(static_cast<float>(percent) / 100.0f);
    });
    Ambient().SetValue(AmbientPercent(Studio().GetAmbientColor()));
    m_ambientChanged = OnChange(Ambient(), [this](std::int32_t percent) {
        const std::uint8_t grey = GreyOf(percent);
        // Setting the optional is what lets the destructor store the grey.
        m_ambientColor = Common::Rgb{grey, grey, grey};
        Studio().SetAmbientColor(*m_ambientColor);
    });

    // Pending: the host's mouse look reads the value once the frame utility commits it.
    m_attachPressed = Connect(AttachBox().OnPressed(), [] { Totem().LightAttached.Write(true); });
    m_attachReleased = Connect(AttachBox().OnReleased(), [] { Totem().LightAttached.Write(false); });
    // The callback is copied into both lambdas, so the caller's object is not needed afterwards.
    m_lightPressed = Connect(LightBox().OnPressed(), [light] { light(true); });
    m_lightReleased = Connect(LightBox().OnReleased(), [light] { light(false); });

    // Any stored value of one or more counts as on.
    const bool attached = Common::Config::ReadKey(Settings::StudioLightAttached) >= 1;
    const bool lit = Common::Config::ReadKey(Settings::StudioLightModel) >= 1;
    // Pressing a box runs its handler once more; releasing a released one does nothing.
    Totem().LightAttached.Write(attached);
    attached ? AttachBox().Press() : AttachBox().Release();
    light(lit);
    lit ? LightBox().Press() : LightBox().Release();

    // The window starts hidden; the window manager shows it later.
    m_window->Hide();
}

StudioWindow::~StudioWindow()
{
    // Once the configuration is gone there is nowhere to keep the settings.
    if (Vyko::Singleton<Common::Config::SConfigFile>::HasInstance())
    {
        auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
        SaveWindowPosition(Settings::PositionStudio, *m_window);
        // A box that is not released counts as on and is stored as 1.
        config.SetInt(Settings::StudioLightAttached.name, AttachBox().IsReleased() ? 0 : 1);
        config.SetInt(Settings::StudioLightModel.name, LightBox().IsReleased() ? 0 : 1);
        // An unset optional means the user never touched the box, so the key read at start-up
        // stays as it was.
        if (m_intensityPermille)
        {
            config.SetInt(SunIntensityKey, *m_intensityPermille);
        }
        if (m_ambientColor)
        {
            config.Set(AmbientColorKey, Vyko::ColorToText(*m_ambientColor));
        }
    }
}

boost::intrusive_ptr<StudioWindow> BuildStudioWindow(LightCallback light)
{
    const Ui::IStrings& strings = *Factory().GetStrings();
    const CellGrid grid;
    const Ui::Pixels position = ReadWindowPosition(Settings::PositionStudio);

    // An 8 × 23-cell window. The boxes sit at rows 3 and 6, and the up-downs four rows apart from
    // row 9, so the last one, with its label a row above, ends inside row 22.
    const Ui::TitledWindowPtr window =
        Factory().CreateTitledWindow({WindowName, {8, 23}, {2, 2}, strings.Studio(), Ui::CloseOnlyHides, 0});
    const auto decorator = Factory().CreateTitledWindowDecorator();
    auto attachBox = AddCheckBox(*decorator, window, grid, "/Attach", strings.Attach(), 3);
    auto lightBox = AddCheckBox(*decorator, window, grid, "/Light", strings.Light(), 6);
    auto yawAngle = AddControl(*decorator, window, grid, "/YawAngle", strings.YawAngle(), {0, 90}, 9);
    auto pitchAngle = AddControl(*decorator, window, grid, "/PitchAngle", strings.PitchAngle(), {0, 360}, 13);
    auto intensity = AddControl(*decorator, window, grid, "/Intensity", strings.Intensity(), {0, 200}, 17);
    auto ambient = AddControl(*decorator, window, grid, "/Ambient", strings.Ambient(), {0, 100}, 21);
    window->SetPosition(position);
    // The light box comes before the attach box here, matching the constructor's order, which is
    // not the order they were added in.
    return new StudioWindow(window, std::move(lightBox), std::move(attachBox), std::move(yawAngle), std::move(pitchAngle),
                            std::move(intensity), std::move(ambient), std::move(light));
}
} // namespace Editor
