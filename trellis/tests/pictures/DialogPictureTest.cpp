// A dialog built through the UI factory and the window decorator, as the editor builds its
// new-model dialog, as the renderer draws it.
#include "UiStage.h"

#include <trellis/EditBox.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Strings.h>
#include <trellis/Text.h>
#include <trellis/TitledWindow.h>
#include <trellis/TitledWindowDecorator.h>
#include <trellis/UiFactory.h>

#include <gtest/gtest.h>

namespace
{
using UiTest::PixelIsNear;
using UiTest::TextPixels;

// Positions below are counted in steps of this many pixels, so 3 * Cell is 48 pixels down.
constexpr int Cell = 16;

// Stages the dialogs on a 720 × 320 picture, with a UI factory of the fixture's own for windows,
// strings and the decorator.
class DialogPicture : public UiTest::UiStage
{
protected:
    DialogPicture() : UiStage(720, 320) {}

    Ui::SUiFactory& Factory() { return *m_factory; }

    // The decorator lays a group out from (0, 0); its owner moves it into place.
    static void MoveTo(Ui::IWidget& widget, const Ui::Pixels& delta) { dynamic_cast<Ui::IRectangular&>(widget).Move(delta); }

    ::Test::Registered<Ui::SUiFactory> m_factory =
        ::Test::Registered<Ui::SUiFactory>::Adopt(Ui::ManufactureUiWidgetFactory());
};

TEST_F(DialogPicture, TheNewModelDialogShowsItsLabelsFieldAndDecisionButtons)
{
    const Ui::IStrings& strings = *Factory().GetStrings();
    const auto dialog = Factory().CreateTitledWindow({"NewModelDialog", {14, 16}, {2, 2}, strings.NewModel(), 0, 0});
    Stage(dialog);
    const auto decorator = Factory().CreateTitledWindowDecorator();

    // Each label in this test is placed to the left of its control and centred on the control's
    // height.
    const auto name = decorator->AddLabelledEditBox({strings.Model(), Ui::TextSize::Small, "/ModelName", 4, 8}, dialog);
    // The box starts m_offset pixels right of the label's column, which is one cell in from the
    // dialog's edge.
    name.m_editBox->SetPosition({static_cast<std::uint16_t>(Cell + name.m_offset), 3 * Cell});
    const int nameHeight = name.m_editBox->GetSize().m_y;
    // The label's top is 48 plus half the difference between the box's height and the label's cap
    // height; for example, a 32-pixel box and a 12-pixel cap give 58.
    name.m_label->SetPosition({Cell, static_cast<std::uint16_t>(3 * Cell + (nameHeight - name.m_label->GetCapHeight()) / 2)});
    std::vector<Ui::LabelledUpDown> sizes;
    const std::pair<std::wstring, std::string> axes[] = {
        {strings.LengthX(), "/SizeX"}, {strings.HeightY(), "/SizeY"}, {strings.DepthZ(), "/SizeZ"}};
    for (const auto& [label, suffix] : axes)
    {
        auto upDown = decorator->AddLabelledUpDown({label, Ui::TextSize::Small, suffix, {1, 100}, {6, 1}, Ui::LabelLeft, 0}, dialog);
        // Each row sits three cells below the one before it, so the rows are at 6, 9 and 12 cells,
        // or 96, 144 and 192 pixels.
        const Ui::Pixels at{Cell, static_cast<std::uint16_t>((6 + 3 * sizes.size()) * Cell)};
        // The label and its up-down move by the same delta, which keeps the spacing the decorator
        // gave them.
        MoveTo(*upDown.m_label, at);
        MoveTo(*upDown.m_upDown, at);
        // 8 lies inside the {1, 100} range the up-down was given.
        upDown.m_upDown->SetValue(8);
        sizes.push_back(upDown);
    }
    const auto decision = decorator->AddOkCancelButtons({"/Decision", 4, 0}, dialog);
    // Both buttons get the same delta, so the gap the decorator laid out between them stays.
    MoveTo(*decision.m_ok, {3 * Cell, 15 * Cell});
    MoveTo(*decision.m_cancel, {3 * Cell, 15 * Cell});
    // The window is placed only after every part has been moved into place.
    dialog->SetPosition({10, 10});
    dialog->SetZ(10);

    // A check box and an icon row in a window of their own.
    const auto extras = Factory().CreateTitledWindow({"Extras", {28, 6}, {2, 2}, L"Extras", 0, 0});
    Stage(extras);
    const auto checkBox = decorator->AddCheckBoxButton({"Extras/Snap", L"Snap to grid"}, extras);
    MoveTo(*checkBox.m_checkBox, {Cell, 3 * Cell});
    const int boxHeight = checkBox.m_checkBox->GetSize().m_y;
    // The label starts past the check box's width plus the gap the decorator reports, centred on
    // the box's height as the name label is.
    MoveTo(*checkBox.m_label, {static_cast<std::uint16_t>(Cell + checkBox.m_checkBox->GetSize().m_x + checkBox.m_gap),
                               static_cast<std::uint16_t>(3 * Cell + (boxHeight - checkBox.m_label->GetCapHeight()) / 2)});
    const auto row = decorator->AddIconAndUpDown3d({Tools::IconId::UpButtonUp, "/Offset", {-10, 10}, 1, 0}, extras);
    for (Ui::INumericUpDown* upDown : {row.m_x.get(), row.m_y.get(), row.m_z.get()})
    {
        MoveTo(*upDown, {Cell, 6 * Cell});
        // Each of the three offsets is raised by 3 from the value it already holds.
        upDown->SetValue(static_cast<std::int32_t>(upDown->GetValue() + 3));
    }
    MoveTo(*row.m_icon, {Cell, 6 * Cell});
    extras->SetPosition({250, 10});
    extras->SetZ(10);

    const auto& picture = Draw("dialog");

    // The icons are looked for at the positions the buttons report once all the moves above are
    // done.
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, decision.m_ok->GetPosition()));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CancelButtonUp, decision.m_cancel->GetPosition()));
    // More than 10 text pixels means the label's glyphs were actually drawn, not just its
    // rectangle.
    EXPECT_GT(TextPixels(picture, *name.m_label), 10);
    for (const auto& upDown : sizes)
    {
        EXPECT_GT(TextPixels(picture, *upDown.m_label), 10);
    }
    EXPECT_GT(TextPixels(picture, *checkBox.m_label), 10);
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::UpButtonUp, row.m_icon->GetPosition()));
    // The name field's fill, right of its text and clear of its outline.
    const Ui::Pixels field = name.m_editBox->GetPosition();
    const Ui::Pixels fieldSize = name.m_editBox->GetSize();
    // The sample is 6 pixels in from the box's right edge and halfway down, past the short name
    // and inside the outline.
    EXPECT_TRUE(PixelIsNear(picture, field.m_x + fieldSize.m_x - 6, field.m_y + fieldSize.m_y / 2, UiTest::Default::BackgroundColor));
}
} // namespace
