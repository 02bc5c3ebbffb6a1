#pragma once
// The modal dialog that asks for a model's name and its size in cells along x, y and z: for a new
// model, and for the properties of the open one. OK hands the entered name and sizes to the
// caller's accept callback (an empty name or an emptied size field is refused with a notice,
// and the dialog stays);
// Cancel answers nothing, and the title bar's close button leaves the answer as it was. Main
// thread only.
#include "document/ModelInfo.h"
#include "windows/EmptiedField.h"
#include "windows/ModelSizeSettings.h"

#include <trellis/TitledWindow.h>
#include <trellis/TitledWindowDecorator.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Editor
{
// Called with the answer when the user confirms a name; true lets the dialog close.
using ModelInfoAccept = std::function<bool(const std::optional<ModelInfo>&)>;

// A new model: the name "Model" and the size "Editor/NewModelDefaultSize" (a side that is 0 or
// longer than 250 is 1), each size field within "Editor/ModelSizeLimits". Returns once the dialog
// is gone: the name and size last confirmed with OK, or nothing after Cancel or when OK was never
// confirmed. A dialog still up when the frame loop ends goes then. A configuration value that
// does not parse throws "Failed to read configuration key: " + key + "." and shows nothing.
std::optional<ModelInfo> ShowNewModelDialog(const std::wstring& title, const ModelInfoAccept& accept);

// What the size fields offer: "Editor/ModelSizeLimits", or those limits widened on each axis to
// take in the size shown, so that an existing model larger than the limits (one whose resolution
// was doubled) is not cut down to them when the user only renames it.
enum class SizeFieldRange
{
    Limits,
    TakeInShownSize,
};

// The name and size shown at first, each size field's value clamped to its range. Returns once the
// dialog is gone, as ShowNewModelDialog does.
std::optional<ModelInfo> ShowModelInfoDialog(const std::wstring& name, const ModelSize& size, const std::wstring& title,
                                             const ModelInfoAccept& accept,
                                             SizeFieldRange range = SizeFieldRange::TakeInShownSize);

class ModelInfoDialog final : public Ui::IWidgetProvider
{
public:
    // The titled window.
    const boost::intrusive_ptr<Ui::IWidget>& GetWidget() override { return m_widget; }

    // OK: an empty name shows the notice "Model must have a name.", and a size field left empty
    // "Model must have a length, a height and a depth."; either changes nothing. Otherwise it
    // makes the answer, hands it to the accept callback (an empty one throws
    // std::bad_function_call) and closes the dialog when the callback agrees.
    void OnConfirm();
    // Cancel: no answer, and the dialog closes.
    void OnCancel();

private:
    friend std::optional<ModelInfo> ShowModelInfoDialog(const std::wstring&, const ModelSize&, const std::wstring&,
                                                        const ModelInfoAccept&, SizeFieldRange);

    // The size fields' range starts at minimum.
    ModelInfoDialog(boost::intrusive_ptr<Ui::ITitledWindow> window, Ui::LabelledEditBox name, const Ui::OkCancelButtons& buttons,
                    ModelInfoAccept accept, Ui::LabelledUpDown x, Ui::LabelledUpDown y, Ui::LabelledUpDown z,
                    std::int32_t minimum);

    void Close();
    // The size fields the user left empty, shown empty again; false when there are none.
    bool ShowEmptiedFields();

    boost::intrusive_ptr<Ui::IWidget> m_widget;
    std::optional<ModelInfo> m_result;
    boost::intrusive_ptr<Ui::IUiLink> m_okLink;
    boost::intrusive_ptr<Ui::IUiLink> m_cancelLink;
    ModelInfoAccept m_accept;
    Ui::LabelledEditBox m_name;
    Ui::LabelledUpDown m_x;
    Ui::LabelledUpDown m_y;
    Ui::LabelledUpDown m_z;
    std::array<EmptiedField, 3> m_emptied;
};
} // namespace Editor
