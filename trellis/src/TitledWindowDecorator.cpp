/*
 * Builds common dialog groups and adds each of their widgets to a titled window as content:
 * coordinate rows, labelled up-downs, OK and Cancel pairs, labelled edit boxes, check boxes and
 * button columns. Each Add method makes the widgets, hands them to the window with AddContent,
 * which sets their z to the window's, then places them from (0, 0) and returns the group so the
 * caller can move it. Button rows work differently: AddSpacer makes an anchor, and each later add
 * lays the whole column out again under that anchor's current position, evicting a button from the
 * far end when the row is full.
 */
#include "TitledWindowDecorator.h"

#include "Button.h"
#include "CompositeWidget.h"
#include "EditBox.h"
#include "Icon.h"
#include "NullRectangular.h"
#include "NumericUpDown.h"
#include "Text.h"
#include "TextButton.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/RuntimeUniqueId.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>

#include <algorithm>

namespace Ui
{
namespace
{
Common::Config::SConfigFile& Config()
{
    // Every colour and cell-size read goes through this shared configuration.
    return *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
}

// Read where each group needs it: some groups read it before they touch the window, others after
// their widgets are already its contents.
Keys::CellPair CellSize()
{
    return Common::Config::ReadKey(Config(), Keys::FontCellSize);
}

// The coordinate up-downs of dialogs: 4 × 2 cells, 2-cell buttons, no shortcut keys.
boost::intrusive_ptr<INumericUpDown> MakeDialogUpDown(std::string name, const ValueRange& range, std::uint16_t z)
{
    return MakeNumericUpDown({std::move(name), range, 4, 2, 2, z, Window::Key::Other, Window::Key::Other});
}

// The top that centres a label on a widget of that height; the halving truncates toward zero, so
// a label taller than the widget rises above it.
std::uint16_t CentredTop(std::uint16_t height, std::uint16_t labelHeight)
{
    return static_cast<std::uint16_t>((static_cast<std::int32_t>(height) - labelHeight) / 2);
}

std::uint16_t Height(const IRectangular& widget)
{
    return widget.GetSize().m_y;
}

std::uint16_t Width(const IRectangular& widget)
{
    return widget.GetSize().m_x;
}

// Each widget centred on the taller of the icon and the first up-down, each after the one before
// it with the gap between.
void LayOutIconRow(const IconAndUpDown3d& row, const Pixels& origin)
{
    // Only the icon and the x up-down are compared; the y and z up-downs are made from the same
    // values as the x one.
    const std::int16_t tallest = std::max(static_cast<std::int16_t>(Height(*row.m_icon)),
                                          static_cast<std::int16_t>(Height(*row.m_x)));
    const auto top = [&](const IRectangular& widget) {
        const std::int16_t height = static_cast<std::int16_t>(Height(widget));
        // An icon 32 tall beside an up-down 24 tall puts the up-down (32 − 24) / 2 = 4 below the
        // origin and the icon at it.
        const std::uint16_t offset = height == tallest ? 0 : static_cast<std::uint16_t>((tallest - height) / 2);
        return static_cast<std::uint16_t>(origin.m_y + offset);
    };
    row.m_icon->SetPosition({origin.m_x, top(*row.m_icon)});
    const IRectangular* previous = row.m_icon.get();
    for (INumericUpDown* upDown : {row.m_x.get(), row.m_y.get(), row.m_z.get()})
    {
        // Each widget is placed from the previous widget's actual position, so the row runs left
        // to right: an icon 32 wide at x 0 with a gap of 8 puts the x up-down at 40.
        const auto x = static_cast<std::uint16_t>(previous->GetPosition().m_x + Width(*previous) + row.m_gap);
        upDown->SetPosition({x, top(*upDown)});
        previous = upDown;
    }
}

void LayOutColumn(const ButtonRow& row)
{
    if (row.m_buttons.empty())
    {
        return;
    }
    // The anchor is read on every layout, so moving it and then adding a button carries the whole
    // column along.
    const Pixels anchor = RectangleOf(*row.m_anchor).GetPosition();
    // All buttons step by the first one's height: with the anchor at (16, 40) and 24-pixel
    // buttons, they sit at y 40, 64 and 88.
    const std::uint16_t step = Height(*row.m_buttons.front());
    std::uint16_t y = anchor.m_y;
    for (const auto& button : row.m_buttons)
    {
        button->SetPosition({anchor.m_x, y});
        y = static_cast<std::uint16_t>(y + step);
    }
}

enum class RowEnd
{
    Front,
    Back,
};

void AddButtonToRow(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window, RowEnd end)
{
    const auto& base = row.m_template;
    // The runtime id keeps each button's name distinct, even when the texts are equal.
    const std::string name = base.m_name + Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextIdText();
    // The first button of a new row gets z 0; AddContent then sets it to the window's z anyway.
    const std::uint16_t z = row.m_buttons.empty() ? 0 : row.m_buttons.front()->GetZ();
    const TextButtonDescription description{name, text, base.m_cells, base.m_kind, z, base.m_borderless};
    // A maximum of 0 sets no limit: a full row of none would have nothing to give up.
    if (row.m_maximum != 0 && row.m_buttons.size() >= row.m_maximum)
    {
        // The button taken out is at the opposite end: with a maximum of 3 and [A, B, C], a back
        // add of D removes A and leaves [B, C, D].
        if (end == RowEnd::Back)
        {
            // RemoveContent closes the button, and the window keeps it alive until its next tree
            // walk.
            window->RemoveContent(row.m_buttons.front()->GetId());
            row.m_buttons.pop_front();
        }
        else
        {
            window->RemoveContent(row.m_buttons.back()->GetId());
            row.m_buttons.pop_back();
        }
    }
    auto button = MakeTextButton(description);
    window->AddContent(button);
    if (end == RowEnd::Back)
    {
        row.m_buttons.push_back(std::move(button));
    }
    else
    {
        row.m_buttons.push_front(std::move(button));
    }
    // Every button is laid out again, because a front add shifts all the buttons after it.
    LayOutColumn(row);
}
} // namespace

IconAndUpDown3d TitledWindowDecorator::AddIconAndUpDown3d(const IconAndUpDown3dDescription& description,
                                                         const TitledWindowPtr& window)
{
    const std::string name = window->GetName() + description.m_nameSuffix;
    IconAndUpDown3d row;
    row.m_icon = MakeIcon(description.m_icon);
    row.m_x = MakeDialogUpDown(name + "/xUpDown", description.m_range, description.m_z);
    row.m_y = MakeDialogUpDown(name + "/yUpDown", description.m_range, description.m_z);
    row.m_z = MakeDialogUpDown(name + "/zUpDown", description.m_range, description.m_z);
    window->AddContent(row.m_icon);
    window->AddContent(row.m_x);
    window->AddContent(row.m_y);
    window->AddContent(row.m_z);
    // With a gap of 1 cell and cells 8 wide, the gap is 8 pixels.
    row.m_gap = static_cast<std::uint16_t>(description.m_gapInCells * CellSize().m_x);
    // The widgets are already contents before this layout; the row starts at (0, 0) and the caller
    // moves it from there.
    LayOutIconRow(row, {0, 0});
    return row;
}

LabelledUpDown TitledWindowDecorator::AddLabelledUpDown(const LabelledUpDownDescription& description,
                                                       const TitledWindowPtr& window)
{
    const std::string name = window->GetName() + description.m_nameSuffix;
    LabelledUpDown group;
    group.m_label = MakeText({name + "/Label", description.m_label, description.m_textSize, description.m_z});
    group.m_upDown = MakeDialogUpDown(name + "/UpDown", description.m_range, description.m_z);
    const Keys::CellPair cell = CellSize();
    window->AddContent(group.m_label);
    window->AddContent(group.m_upDown);
    // The offset is converted from cells to pixels on each axis: (5, 2) cells of 8 × 16 give (40,
    // 32).
    group.m_offset = {static_cast<std::uint16_t>(description.m_offset.m_x * cell.m_x),
                      static_cast<std::uint16_t>(description.m_offset.m_y * cell.m_y)};
    group.m_placement = description.m_placement;
    // With the label above, the label sits at the top and the up-down the offset's y below it.
    // Otherwise they sit side by side: the up-down the offset's x to the right, and the label
    // centred on the up-down's height.
    if (description.m_placement == LabelAbove)
    {
        group.m_label->SetPosition({0, 0});
        group.m_upDown->SetPosition({0, group.m_offset.m_y});
    }
    else
    {
        group.m_label->SetPosition({0, CentredTop(Height(*group.m_upDown), group.m_label->GetCapHeight())});
        group.m_upDown->SetPosition({group.m_offset.m_x, 0});
    }
    return group;
}

OkCancelButtons TitledWindowDecorator::AddOkCancelButtons(const OkCancelDescription& description,
                                                         const TitledWindowPtr& window)
{
    const std::string name = window->GetName() + description.m_nameSuffix;
    OkCancelButtons buttons;
    // Both buttons are 2 × 2 cells; OK carries Return as its key and Cancel carries Escape.
    buttons.m_ok = MakeButton({name + "/Ok", {2, 2}, Tools::IconId::OkButtonDown, Tools::IconId::OkButtonUp,
                               ButtonKind::Confirm, description.m_z, Window::Key::Return, {}},
                              {});
    buttons.m_cancel = MakeButton({name + "/Cancel", {2, 2}, Tools::IconId::CancelButtonDown,
                                   Tools::IconId::CancelButtonUp, ButtonKind::Cancel, description.m_z,
                                   Window::Key::Escape, {}},
                                  {});
    window->AddContent(buttons.m_ok);
    window->AddContent(buttons.m_cancel);
    buttons.m_gap = static_cast<std::uint16_t>(description.m_gapInCells * CellSize().m_x);
    buttons.m_ok->SetPosition({0, 0});
    // With an OK button 32 wide and a gap of 8, Cancel starts at x 40.
    buttons.m_cancel->SetPosition({static_cast<std::uint16_t>(buttons.m_gap + Width(*buttons.m_ok)), 0});
    return buttons;
}

LabelledEditBox TitledWindowDecorator::AddLabelledEditBox(const LabelledEditBoxDescription& description,
                                                         const TitledWindowPtr& window)
{
    const std::string name = window->GetName() + description.m_nameSuffix;
    LabelledEditBox group;
    auto label = MakeRoomedText({name + "/Label", description.m_label, description.m_textSize, 0});
    // The box is 2 cells tall and as many cells wide as the description asks.
    const EditBoxDescription edit{name + "/Edit", {description.m_editWidthInCells, 2}, 32, AnyTextInput, 0};
    const Keys::CellPair cell = CellSize();
    group.m_editBox = MakeEditBox(edit);
    group.m_editBox->SetText(description.m_label);
    group.m_offset = static_cast<std::uint16_t>(description.m_offsetInCells * cell.m_x);
    // The label's text is the box's too, and may be long: it keeps to its column, a quarter of a
    // cell short of the box.
    label->SetRoom(TextRoom{static_cast<std::uint16_t>(std::max(group.m_offset - cell.m_x / 4, 0)), KeptEnd::Start});
    // The room is set while the label still has its roomed-text type, before it is stored as the
    // group's plain label.
    group.m_label = std::move(label);
    window->AddContent(group.m_label);
    window->AddContent(group.m_editBox);
    group.m_label->SetPosition({0, CentredTop(Height(*group.m_editBox), group.m_label->GetCapHeight())});
    group.m_editBox->SetPosition({group.m_offset, 0});
    return group;
}

ButtonRow TitledWindowDecorator::AddSpacer(const SpacerDescription& description, const TitledWindowPtr& window)
{
    // The anchor only gives the column its position, and the row starts with no buttons.
    ButtonRow row{new NullRectangular(), description.m_template, description.m_maximum, {}};
    window->AddContent(row.m_anchor);
    return row;
}

CheckBoxButton TitledWindowDecorator::AddCheckBoxButton(const CheckBoxDescription& description,
                                                       const TitledWindowPtr& window)
{
    // All four colours are read before any widget is made.
    auto& config = Config();
    const auto base = ReadColorKey(config, Keys::BaseColor);
    const auto secondary = ReadColorKey(config, Keys::NormalSecondaryColor);
    const auto disabled = ReadColorKey(config, Keys::DisabledColor);
    const auto elevated = ReadColorKey(config, Keys::ElevatedColor);
    // Pressed, a box keeps the released look's fill and outline: only its icon shows the tick.
    const ButtonColors colors = std::array<Common::Rgb, 6>{base, secondary, base, secondary, disabled, elevated};
    CheckBoxButton box;
    box.m_checkBox = MakeButton({description.m_name + "/CheckBox", {2, 2}, Tools::IconId::CheckBoxDown,
                                 Tools::IconId::CheckBoxUp, ButtonKind::Toggle, 0, Window::Key::Other, {}},
                                colors);
    // The label is named from the description alone, not from the window's name as the other
    // groups are.
    box.m_label = MakeText({description.m_name + "/Label", description.m_label, TextSize::Small, 0});
    window->AddContent(box.m_checkBox);
    window->AddContent(box.m_label);
    // Neither widget is placed here; the caller lays out the box and the label using this one-cell
    // gap.
    box.m_gap = CellSize().m_x;
    return box;
}

void TitledWindowDecorator::AddButtonToRowFront(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window)
{
    AddButtonToRow(row, text, window, RowEnd::Front);
}

void TitledWindowDecorator::AddButtonToRowBack(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window)
{
    AddButtonToRow(row, text, window, RowEnd::Back);
}
} // namespace Ui
