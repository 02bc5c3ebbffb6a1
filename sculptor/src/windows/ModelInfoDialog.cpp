/*
 * Builds the model name-and-size dialog, runs it modally and returns the answer it holds once the
 * window is gone. ShowModelInfoDialog reads the limits, lays out a name box, three size fields and
 * an OK/Cancel pair on a cell grid, and hands the widgets to a ModelInfoDialog whose OK and Cancel
 * links call OnConfirm and OnCancel. The dialog's m_result is the shared state: OnConfirm fills it
 * before asking the accept callback, OnCancel clears it, and ShowModelInfoDialog reads it after
 * ShowModal returns. A local guard closes the window if it is still registered at that point.
 */
#include "windows/ModelInfoDialog.h"

#include "windows/CellGrid.h"
#include "windows/Notice.h"
#include "windows/WidgetPlacement.h"

#include <toolbelt/Singleton.h>
#include <trellis/Strings.h>
#include <trellis/UiFactory.h>

#include <algorithm>
#include <utility>

namespace Editor
{
namespace
{
// The one window name used both for a new model and for the properties of the open one.
const std::string DialogName = "NewModelDialog";

Ui::SUiFactory& Factory()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

Ui::SWindowManager& Windows()
{
    return *Vyko::Singleton<Ui::SWindowManager>::Instance();
}

// The size field of one axis: its label left of it, centred on it, at the cell row given.
Ui::LabelledUpDown AddSizeField(Ui::ITitledWindowDecorator& decorator, const Ui::TitledWindowPtr& window,
                                const CellGrid& grid, const std::wstring& label, const std::string& suffix,
                                const Ui::ValueRange& range, unsigned row, unsigned short value)
{
    auto field = decorator.AddLabelledUpDown({label, Ui::TextSize::Small, suffix, range, {6, 1}, Ui::LabelLeft, 0}, window);
    PlaceLabelledUpDown(field, grid.Pixels(1, row));
    // After the range, which clamps it.
    field.m_upDown->SetValue(value);
    return field;
}

// Only the maximum is widened, never the minimum: with TakeInShownSize, a side of 300 against
// limits 1…250 gives 1…300, while a side of 100 leaves 1…250.
Ui::ValueRange TakingIn(Ui::ValueRange range, unsigned short side, SizeFieldRange kind)
{
    if (kind == SizeFieldRange::TakeInShownSize)
    {
        range.m_maximum = std::max<std::int32_t>(range.m_maximum, side);
    }
    return range;
}
} // namespace

std::optional<ModelInfo> ShowNewModelDialog(const std::wstring& title, const ModelInfoAccept& accept)
{
    const ModelSize size = ReadNewModelDefaultSize();
    // The plain limits are used here, so a default side above the configured maximum is clamped
    // down to it when the field is set.
    return ShowModelInfoDialog(Factory().GetStrings()->Model(), size, title, accept, SizeFieldRange::Limits);
}

std::optional<ModelInfo> ShowModelInfoDialog(const std::wstring& name, const ModelSize& size, const std::wstring& title,
                                             const ModelInfoAccept& accept, SizeFieldRange range)
{
    // Every setting before the first widget, so a bad one leaves nothing behind.
    const CellGrid grid;
    const Ui::ValueRange limits = ReadModelSizeLimits();

    // The rows used below are three apart: the name at row 3, the sizes at 6, 9 and 12, and the
    // buttons at 15.
    const Ui::TitledWindowPtr window = Factory().CreateTitledWindow({DialogName, {14, 16}, {2, 2}, title, 0, 0});
    const auto decorator = Factory().CreateTitledWindowDecorator();
    const Ui::IStrings& strings = *Factory().GetStrings();

    auto nameBox = decorator->AddLabelledEditBox({name, Ui::TextSize::Small, "/ModelName", 4, 8}, window);
    const Ui::Pixels nameRow = grid.Pixels(1, 3);
    // The edit box starts m_offset pixels right of the row start, which leaves room for the label
    // that keeps the row's own x.
    nameBox.m_editBox->SetPosition({static_cast<std::uint16_t>(nameRow.m_x + nameBox.m_offset), nameRow.m_y});
    nameBox.m_label->SetPosition(
        {nameRow.m_x,
         static_cast<std::uint16_t>(nameRow.m_y + CentredLabelTop(nameBox.m_editBox->GetSize().m_y, *nameBox.m_label))});

    // Each axis gets a range worked out from its own shown side, so with TakeInShownSize the three
    // fields can end up with different maxima.
    auto x = AddSizeField(*decorator, window, grid, strings.LengthX(), "/SizeX", TakingIn(limits, size.m_x, range), 6, size.m_x);
    auto y = AddSizeField(*decorator, window, grid, strings.HeightY(), "/SizeY", TakingIn(limits, size.m_y, range), 9, size.m_y);
    auto z = AddSizeField(*decorator, window, grid, strings.DepthZ(), "/SizeZ", TakingIn(limits, size.m_z, range), 12, size.m_z);

    const auto buttons = decorator->AddOkCancelButtons({"/Decision", 4, 0}, window);
    const Ui::Pixels okAt = grid.Pixels(3, 15);
    buttons.m_ok->SetPosition(okAt);
    // Cancel sits on OK's row, right of OK by OK's width plus the decorator's gap.
    buttons.m_cancel->SetPosition(
        {static_cast<std::uint16_t>(okAt.m_x + buttons.m_ok->GetSize().m_x + buttons.m_gap), okAt.m_y});

    // limits.m_minimum is passed on to the EmptiedField of each size field.
    const boost::intrusive_ptr<ModelInfoDialog> dialog = new ModelInfoDialog(
        window, std::move(nameBox), buttons, accept, std::move(x), std::move(y), std::move(z), limits.m_minimum);
    // A frame loop that ends while the dialog is up (the program quits) returns here with the
    // dialog still registered: it goes then, answered as it stands.
    struct LeaveNothingBehind
    {
        std::uint64_t id;
        // Runs on every way out of the function after this point, an exception from ShowModal
        // included; the HasWindow check keeps a window already closed by OK or Cancel from being
        // closed a second time.
        ~LeaveNothingBehind()
        {
            if (Windows().HasWindow(id))
            {
                Windows().Close(id);
            }
        }
    } leave{window->GetId()};
    Windows().ShowModal(dialog, 0);
    return dialog->m_result;
}

// m_emptied is declared after m_x, m_y and m_z, so its initialisers read the moved-in members and
// not the moved-from parameters; reordering the members would break this.
ModelInfoDialog::ModelInfoDialog(boost::intrusive_ptr<Ui::ITitledWindow> window, Ui::LabelledEditBox name,
                                 const Ui::OkCancelButtons& buttons, ModelInfoAccept accept, Ui::LabelledUpDown x,
                                 Ui::LabelledUpDown y, Ui::LabelledUpDown z, std::int32_t minimum)
    : m_widget(std::move(window)), m_okLink(buttons.m_ok->OnPressed()), m_cancelLink(buttons.m_cancel->OnPressed()),
      m_accept(std::move(accept)), m_name(std::move(name)), m_x(std::move(x)), m_y(std::move(y)), m_z(std::move(z)),
      m_emptied{EmptiedField(*m_x.m_upDown, minimum), EmptiedField(*m_y.m_upDown, minimum),
                EmptiedField(*m_z.m_upDown, minimum)}
{
    // The callbacks capture this; the links are members, so they go with the dialog.
    m_okLink->SetCallback([this](std::uint64_t) { OnConfirm(); });
    m_cancelLink->SetCallback([this](std::uint64_t) { OnCancel(); });
}

void ModelInfoDialog::OnConfirm()
{
    const std::wstring name = m_name.m_editBox->GetText();
    if (name.empty())
    {
        ShowNotice(Factory().GetStrings()->ModelMustHaveName());
        return;
    }
    // An emptied field would be taken for the smallest size, which may cut the model down.
    if (ShowEmptiedFields())
    {
        ShowNotice(L"Model must have a length, a height and a depth.");
        return;
    }
    // The values are read only after both checks have passed.
    const auto side = [](const Ui::LabelledUpDown& field) { return static_cast<unsigned short>(field.m_upDown->GetValue()); };
    // Set before the callback runs, so after a refusal this answer stays and is what
    // ShowModelInfoDialog returns if the window then goes by its title bar or when the frame loop
    // ends.
    m_result = ModelInfo{name, {side(m_x), side(m_y), side(m_z)}};
    // On false the dialog stays open for more editing.
    if (m_accept(m_result))
    {
        Close();
    }
}

bool ModelInfoDialog::ShowEmptiedFields()
{
    bool any = false;
    // The loop does not stop at the first hit, so every emptied field is shown at once.
    for (EmptiedField& field : m_emptied)
    {
        if (field.IsEmpty())
        {
            field.ShowEmpty();
            any = true;
        }
    }
    return any;
}

void ModelInfoDialog::OnCancel()
{
    // Cleared so that an answer kept from a refused OK is not returned.
    m_result.reset();
    Close();
}

void ModelInfoDialog::Close()
{
    // By id through the window manager, the same way the guard in ShowModelInfoDialog closes a
    // window still up.
    Windows().Close(m_widget->GetId());
}
} // namespace Editor
