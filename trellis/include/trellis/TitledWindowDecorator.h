#pragma once
// The dialog builder: each operation makes a small group of named widgets (a labelled up-down, a
// labelled edit box, OK and Cancel, an icon with three coordinate up-downs, a check box, a column
// of text buttons), adds them to a titled window as contents and returns them for the caller to
// place and connect. Groups are laid out from (0, 0); the caller moves them into place before the
// window is shown. A decorator holds no state; the window and the returned records share the
// widgets. Main thread only.
#include <trellis/Button.h>
#include <trellis/EditBox.h>
#include <trellis/Image.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Text.h>
#include <trellis/TextButton.h>
#include <trellis/TitledWindow.h>

#include <artkit/IconInfo.h>
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <deque>
#include <string>

namespace Ui
{
// Placement of a labelled up-down's label.
inline constexpr std::uint32_t LabelLeft = 0;
inline constexpr std::uint32_t LabelAbove = 1;

struct LabelledUpDownDescription
{
    std::wstring m_label;
    TextSize m_textSize = TextSize::Large;
    std::string m_nameSuffix;
    ValueRange m_range;
    // The up-down's distance from the label, in cells: x beside it, y below it.
    Cells m_offset;
    // LabelAbove puts the label above the up-down; any other value to its left.
    std::uint32_t m_placement = LabelLeft;
    std::uint16_t m_z = 0;
};

struct LabelledEditBoxDescription
{
    // Also the edit box's first text.
    std::wstring m_label;
    TextSize m_textSize = TextSize::Large;
    std::string m_nameSuffix;
    // The edit box's distance from the label's left edge.
    std::uint16_t m_offsetInCells = 0;
    std::uint16_t m_editWidthInCells = 0;
};

struct OkCancelDescription
{
    std::string m_nameSuffix;
    std::uint16_t m_gapInCells = 0;
    std::uint16_t m_z = 0;
};

struct IconAndUpDown3dDescription
{
    // Nothing gives an empty image.
    Tools::IconId m_icon = Tools::IconId::Nothing;
    std::string m_nameSuffix;
    ValueRange m_range;
    std::uint16_t m_gapInCells = 0;
    std::uint16_t m_z = 0;
};

struct CheckBoxDescription
{
    // Used as it is, without the window's name in front.
    std::string m_name;
    std::wstring m_label;
};

struct SpacerDescription
{
    // Each button of the row is made from it, under its name with a unique id behind.
    TextButtonDescription m_template;
    // 0: no limit.
    std::uint64_t m_maximum = 0;
};

struct LabelledUpDown
{
    boost::intrusive_ptr<IText> m_label;
    boost::intrusive_ptr<INumericUpDown> m_upDown;
    Pixels m_offset;
    std::uint32_t m_placement = LabelLeft;
};

struct LabelledEditBox
{
    std::uint16_t m_offset = 0;
    boost::intrusive_ptr<IText> m_label;
    boost::intrusive_ptr<IEditBox> m_editBox;
};

struct OkCancelButtons
{
    boost::intrusive_ptr<IButton> m_ok;
    boost::intrusive_ptr<IButton> m_cancel;
    std::uint16_t m_gap = 0;
};

struct IconAndUpDown3d
{
    boost::intrusive_ptr<IImage> m_icon;
    boost::intrusive_ptr<INumericUpDown> m_x;
    boost::intrusive_ptr<INumericUpDown> m_y;
    boost::intrusive_ptr<INumericUpDown> m_z;
    std::uint16_t m_gap = 0;
};

struct CheckBoxButton
{
    boost::intrusive_ptr<IButton> m_checkBox;
    boost::intrusive_ptr<IText> m_label;
    std::uint16_t m_gap = 0;
};

// A column of text buttons hanging from an invisible anchor, front on top. Move the anchor, then
// add a button, to place the column.
struct ButtonRow
{
    boost::intrusive_ptr<IWidget> m_anchor;
    TextButtonDescription m_template;
    std::uint64_t m_maximum = 0;
    std::deque<boost::intrusive_ptr<ITextButton>> m_buttons;
};

using TitledWindowPtr = boost::intrusive_ptr<ITitledWindow>;

class VYKO_API ITitledWindowDecorator : public Vyko::Intrudable
{
public:
    // The icon, then x, y and z up-downs of 4 × 2 cells in a row, each centred on the taller of the
    // icon and the up-downs.
    virtual IconAndUpDown3d AddIconAndUpDown3d(const IconAndUpDown3dDescription& description, const TitledWindowPtr& window) = 0;
    virtual LabelledUpDown AddLabelledUpDown(const LabelledUpDownDescription& description, const TitledWindowPtr& window) = 0;
    // OK takes the Return key and Cancel the Escape key.
    virtual OkCancelButtons AddOkCancelButtons(const OkCancelDescription& description, const TitledWindowPtr& window) = 0;
    virtual LabelledEditBox AddLabelledEditBox(const LabelledEditBoxDescription& description, const TitledWindowPtr& window) = 0;
    // A row without buttons on a new anchor.
    virtual ButtonRow AddSpacer(const SpacerDescription& description, const TitledWindowPtr& window) = 0;
    // A Toggle button with a small label beside it, both left at (0, 0).
    virtual CheckBoxButton AddCheckBoxButton(const CheckBoxDescription& description, const TitledWindowPtr& window) = 0;
    // A full row first loses the button at its other end, which leaves the window too.
    virtual void AddButtonToRowFront(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window) = 0;
    virtual void AddButtonToRowBack(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window) = 0;
};
} // namespace Ui
