#pragma once
// The sprite maker's modal dialog: the number of views, the elevation, the magnification and the
// sprite sizes of the three reference views, measured from the model through the studio's current
// camera when the dialog opens. Only OK confirms it; Cancel, the title bar's close button and a
// modal loop that ends otherwise leave everything as it was. Main thread only.
#include "sprites/SpriteMakerSettings.h"
#include "sprites/SpriteMeasurement.h"

#include <blueprint/SpriteSizesOverride.h>
#include <common/Coordinates.h>
#include <trellis/TitledWindowDecorator.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <optional>

namespace Editor
{
using SpriteSizesCallback = std::function<void(const Model::SpriteSizesOverride&)>;

// Shows the dialog modally and returns once it is gone. Confirmed, it first hands the sizes
// callback the size fields (an empty callback throws std::bad_function_call) and returns the
// settings; otherwise nothing, the callback not called. "Ui/Font/CellSize" that does not parse
// throws an application error before anything is shown.
std::optional<SpriteMakerSettings> ShowSpriteMakerDialog(const Vyko::three_dimensional_coordinate<unsigned short>& modelSize,
                                                         const SpriteSizesCallback& sizesCallback,
                                                         const std::optional<Model::SpriteSizesOverride>& currentOverride);

class SpriteMakerDialog final : public Ui::IWidgetProvider
{
public:
    // The titled window.
    const boost::intrusive_ptr<Ui::IWidget>& GetWidget() override;

private:
    friend std::optional<SpriteMakerSettings> ShowSpriteMakerDialog(const Vyko::three_dimensional_coordinate<unsigned short>&,
                                                                    const SpriteSizesCallback&,
                                                                    const std::optional<Model::SpriteSizesOverride>&);

    SpriteMakerDialog(const Vyko::three_dimensional_coordinate<unsigned short>& modelSize,
                      const boost::intrusive_ptr<Ui::ITitledWindow>& window, Ui::LabelledUpDown views, Ui::LabelledUpDown yawAngle,
                      Ui::LabelledUpDown magnify, Ui::LabelledUpDown shrink, Ui::IconAndUpDown3d side, Ui::IconAndUpDown3d quarter,
                      Ui::IconAndUpDown3d vertical, Ui::OkCancelButtons buttons, SpriteSizesCallback sizesCallback,
                      const std::optional<Model::SpriteSizesOverride>& currentOverride);

    // Through a copy of the current camera's positioner, at the elevation the dialog opens with.
    void MeasureModel();
    // The settings' sizes and scales from the measurement, and the size fields from the sizes.
    void InitialiseSizes();
    // Sizes the user changed scale the model by the change; the four values are written back to
    // the configuration.
    void OnConfirm();
    void OnCancel();
    void Close();

    // What the quarter, side and vertical X, Y and Z fields show.
    Model::SpriteSizesOverride SizeFields() const;

    // Only OK clears it.
    bool m_cancelled = true;
    SpriteMakerSettings m_settings;
    SpriteExtents m_measured;
    Vyko::three_dimensional_coordinate<unsigned short> m_modelSize;
    boost::intrusive_ptr<Ui::IWidget> m_window;
    Ui::LabelledUpDown m_views;
    Ui::LabelledUpDown m_yawAngle;
    Ui::LabelledUpDown m_magnify;
    Ui::LabelledUpDown m_shrink;
    Ui::IconAndUpDown3d m_side;
    Ui::IconAndUpDown3d m_quarter;
    Ui::IconAndUpDown3d m_vertical;
    Ui::OkCancelButtons m_buttons;
    boost::intrusive_ptr<Ui::IUiLink> m_okLink;
    boost::intrusive_ptr<Ui::IUiLink> m_cancelLink;
    SpriteSizesCallback m_sizesCallback;
};
} // namespace Editor
