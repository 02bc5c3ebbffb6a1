/*
 * Declares the concrete decorator. Most of its methods build one group of dialog widgets, add them
 * as contents of the given window and return handles to the group; the two row methods instead
 * take an existing ButtonRow and change it in place.
 */
#pragma once
// The dialog builder the UI factory hands out; it keeps nothing between calls.
#include <trellis/TitledWindowDecorator.h>

namespace Ui
{
class TitledWindowDecorator final : public ITitledWindowDecorator
{
public:
    IconAndUpDown3d AddIconAndUpDown3d(const IconAndUpDown3dDescription& description,
                                       const TitledWindowPtr& window) override;
    LabelledUpDown AddLabelledUpDown(const LabelledUpDownDescription& description, const TitledWindowPtr& window) override;
    OkCancelButtons AddOkCancelButtons(const OkCancelDescription& description, const TitledWindowPtr& window) override;
    LabelledEditBox AddLabelledEditBox(const LabelledEditBoxDescription& description,
                                       const TitledWindowPtr& window) override;
    ButtonRow AddSpacer(const SpacerDescription& description, const TitledWindowPtr& window) override;
    CheckBoxButton AddCheckBoxButton(const CheckBoxDescription& description, const TitledWindowPtr& window) override;
    // Front and back differ only in which end gets the new button and which end loses one when the
    // row is full.
    void AddButtonToRowFront(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window) override;
    void AddButtonToRowBack(ButtonRow& row, const std::wstring& text, const TitledWindowPtr& window) override;
};
} // namespace Ui
