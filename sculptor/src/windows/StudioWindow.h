#pragma once
// The small floating window in which the user lights the studio that shows the model: whether the
// light turns with the camera, whether the model is lit at all, the sun's elevation, azimuth and
// intensity, and the grey of the ambient light. Changes act at once on the renderer's studio. The
// editor builds it once, hidden, shows and hides it through the window manager (which holds it as
// the window's provider), and drops it at shut-down, when it stores its settings, the renderer's
// intensity and ambient light among them once the user has changed them, so they survive a
// restart. Main thread only.
#include <common/Rgb.h>
#include <trellis/TitledWindow.h>
#include <trellis/TitledWindowDecorator.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <optional>

namespace Editor
{
// Called with true when the model should be lit, false when it should show without light.
using LightCallback = std::function<void(bool)>;

class StudioWindow final : public Ui::IWidgetProvider
{
public:
    // Stores, in this order, "Editor/Position/Studio", "Editor/Studio/LightAttached",
    // "Editor/Studio/LightModel", and, once the user has changed their boxes,
    // "Studio/Sun/DefaultIntensityPermille" and "Studio/Ambient/DefaultColor" (the grey of the
    // ambient box), then lets go of its handlers.
    ~StudioWindow() override;

    const boost::intrusive_ptr<Ui::IWidget>& GetWidget() override { return m_widget; }

    Ui::IButton& LightBox() const { return *m_lightBox.m_checkBox; }
    Ui::IButton& AttachBox() const { return *m_attachBox.m_checkBox; }
    Ui::INumericUpDown& YawAngle() const { return *m_yawAngle.m_upDown; }
    Ui::INumericUpDown& PitchAngle() const { return *m_pitchAngle.m_upDown; }
    Ui::INumericUpDown& Intensity() const { return *m_intensity.m_upDown; }
    Ui::INumericUpDown& Ambient() const { return *m_ambient.m_upDown; }

private:
    friend boost::intrusive_ptr<StudioWindow> BuildStudioWindow(LightCallback light);

    // Shows the sun and the ambient light as the studio has them, connects the controls, applies
    // the stored switches (running the light callback) and hides the window. An empty callback
    // throws std::bad_function_call.
    StudioWindow(const boost::intrusive_ptr<Ui::ITitledWindow>& window, Ui::CheckBoxButton&& lightBox,
                 Ui::CheckBoxButton&& attachBox, Ui::LabelledUpDown&& yawAngle, Ui::LabelledUpDown&& pitchAngle,
                 Ui::LabelledUpDown&& intensity, Ui::LabelledUpDown&& ambient, LightCallback light);

    boost::intrusive_ptr<Ui::IWidget> m_widget;
    boost::intrusive_ptr<Ui::ITitledWindow> m_window;
    Ui::CheckBoxButton m_lightBox;
    Ui::CheckBoxButton m_attachBox;
    Ui::LabelledUpDown m_yawAngle;
    Ui::LabelledUpDown m_pitchAngle;
    Ui::LabelledUpDown m_intensity;
    Ui::LabelledUpDown m_ambient;
    // What the user set in the Intensity and Ambient boxes, as the renderer reads it. A setting
    // the user left alone is not stored: it stays exactly as it was read, a colour that is no grey
    // and an intensity the boxes cannot show (805 permille, or one above full) included.
    std::optional<std::int32_t> m_intensityPermille;
    std::optional<Common::Rgb> m_ambientColor;
    // Holding them keeps the handlers registered.
    boost::intrusive_ptr<Ui::IUiLink> m_yawAngleChanged;
    boost::intrusive_ptr<Ui::IUiLink> m_pitchAngleChanged;
    boost::intrusive_ptr<Ui::IUiLink> m_intensityChanged;
    boost::intrusive_ptr<Ui::IUiLink> m_ambientChanged;
    boost::intrusive_ptr<Ui::IUiLink> m_attachPressed;
    boost::intrusive_ptr<Ui::IUiLink> m_attachReleased;
    boost::intrusive_ptr<Ui::IUiLink> m_lightPressed;
    boost::intrusive_ptr<Ui::IUiLink> m_lightReleased;
};

// The window "Studio" with its six controls at the position "Editor/Position/Studio", built hidden.
// A cell size or position that does not parse throws "Failed to read configuration key: " + key +
// "." before anything is made.
boost::intrusive_ptr<StudioWindow> BuildStudioWindow(LightCallback light);
} // namespace Editor
