/*
 * Builds the sprite maker's modal dialog from the UI factory, runs it, and turns its fields into
 * sprite settings. ShowSpriteMakerDialog first lays out four labelled settings and three rows of
 * size fields, and loads the four settings from the configuration. It then constructs the dialog,
 * whose constructor measures the model at that elevation and fills the size fields from the
 * measurement, or from the override when one is given. OK folds changed sizes into per-axis
 * scales, stores the four settings and closes the window; Cancel only closes it. After the modal
 * loop, a dialog still flagged as cancelled yields nothing; otherwise the callback gets the fields
 * and the caller gets the settings.
 */
#include "sprites/SpriteMakerDialog.h"

#include "base/EditorSettings.h"
#include "sprites/SpriteViewSizes.h"
#include "windows/WidgetPlacement.h"

#include <common/ConfigKeys.h>
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/UiKeys.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace Editor
{
namespace
{
using Ui::Keys::CellPair;
using Size = Vyko::three_dimensional_coordinate<unsigned short>;

Ui::SWindowManager& Windows()
{
    return *Vyko::Singleton<Ui::SWindowManager>::Instance();
}

// Converts a cell position to pixels by multiplying by the font's cell size: with 8 x 16 cells,
// column 7 row 3 lands at (56, 48).
Ui::Pixels At(const CellPair& cell, std::uint16_t column, std::uint16_t row)
{
    return {static_cast<std::uint16_t>(column * cell.m_x), static_cast<std::uint16_t>(row * cell.m_y)};
}

// The decorator lays its groups out from (0, 0); each moves as a whole to its place.
void Place(const Ui::IconAndUpDown3d& row, const Ui::Pixels& at)
{
    // All four parts get the same offset, so the icon and the three up-downs keep their spacing
    // relative to one another.
    for (Ui::IRectangular* part : std::initializer_list<Ui::IRectangular*>{row.m_icon.get(), row.m_x.get(), row.m_y.get(), row.m_z.get()})
    {
        part->Move(at);
    }
}

void Place(const Ui::OkCancelButtons& buttons, const Ui::Pixels& at)
{
    buttons.m_ok->Move(at);
    buttons.m_cancel->Move(at);
}

void Show(const Ui::IconAndUpDown3d& row, std::int32_t x, std::int32_t y, std::int32_t z)
{
    row.m_x->SetValue(x);
    row.m_y->SetValue(y);
    row.m_z->SetValue(z);
}

Vyko::three_dimensional_coordinate<unsigned short> Values(const Ui::IconAndUpDown3d& row)
{
    // The size fields are created with a range of 1 to 200, so narrowing to unsigned short keeps
    // every value they can show.
    return {static_cast<unsigned short>(row.m_x->GetValue()), static_cast<unsigned short>(row.m_y->GetValue()),
            static_cast<unsigned short>(row.m_z->GetValue())};
}

// A size that measured 0 has no ratio to scale by: it takes the new value and its scale stays.
void Rescale(std::int32_t chosen, std::int32_t& size, float& scale)
{
    // Scales by the ratio of new size to old: a size of 40 raised to 60 turns a scale of 1.0 into
    // 1.5.
    if (size != 0)
    {
        scale *= static_cast<float>(chosen) / static_cast<float>(size);
    }
    size = chosen;
}

// The side and vertical views' fields are their sizes in order: any change rescales all three.
void ConfirmTriple(const Ui::IconAndUpDown3d& row, std::array<std::int32_t, 3>& sizes, SpriteScale& scale)
{
    const std::array<std::int32_t, 3> chosen{row.m_x->GetValue(), row.m_y->GetValue(), row.m_z->GetValue()};
    // If no field changed, sizes and scales are left alone. Once any field differs, the unchanged
    // ones are rescaled by a ratio of 1 and so stay as they were.
    if (chosen == sizes)
    {
        return;
    }
    Rescale(chosen[0], sizes[0], scale.m_x);
    Rescale(chosen[1], sizes[1], scale.m_y);
    Rescale(chosen[2], sizes[2], scale.m_z);
}

// The quarter view's X and Z fields are widths: a changed width takes its edge's height along.
void ConfirmWidth(std::int32_t chosen, std::int32_t& width, std::int32_t& height, float& scale)
{
    if (chosen == width)
    {
        return;
    }
    // The height is worked out from the old width before Rescale overwrites it. For example, width
    // 40 and height 20 with a new width of 60 give height 30 and a scale 1.5 times larger. A width
    // of 0 leaves the height as it was.
    if (width != 0)
    {
        height = RoundToWhole(static_cast<float>(chosen) / static_cast<float>(width) * static_cast<float>(height));
    }
    Rescale(chosen, width, scale);
}
} // namespace

SpriteMakerDialog::SpriteMakerDialog(const Size& modelSize, const boost::intrusive_ptr<Ui::ITitledWindow>& window,
                                     Ui::LabelledUpDown views, Ui::LabelledUpDown yawAngle, Ui::LabelledUpDown magnify,
                                     Ui::LabelledUpDown shrink, Ui::IconAndUpDown3d side, Ui::IconAndUpDown3d quarter,
                                     Ui::IconAndUpDown3d vertical, Ui::OkCancelButtons buttons, SpriteSizesCallback sizesCallback,
                                     const std::optional<Model::SpriteSizesOverride>& currentOverride)
    : m_modelSize(modelSize), m_window(window), m_views(std::move(views)), m_yawAngle(std::move(yawAngle)),
      m_magnify(std::move(magnify)), m_shrink(std::move(shrink)), m_side(std::move(side)), m_quarter(std::move(quarter)),
      m_vertical(std::move(vertical)), m_buttons(std::move(buttons)), m_sizesCallback(std::move(sizesCallback))
{
    // MeasureModel must run first because InitialiseSizes reads m_measured. Measuring reads the
    // elevation field, which ShowSpriteMakerDialog has already loaded from the configuration.
    MeasureModel();
    InitialiseSizes();
    m_okLink = m_buttons.m_ok->OnPressed();
    // Both callbacks capture this. Each path ends in Close, which removes the window by its id.
    m_okLink->SetCallback([this](std::uint64_t) { OnConfirm(); });
    m_cancelLink = m_buttons.m_cancel->OnPressed();
    m_cancelLink->SetCallback([this](std::uint64_t) { OnCancel(); });
    // The settings keep the measured sizes, against which OK measures the fields' changes.
    if (currentOverride)
    {
        // The quarter row's X, Y and Z fields stand for its X width, Y height and Z width, so the
        // override's values land there. The hidden X and Z heights stay as measured until OK moves
        // them along with the widths.
        const auto& [quarterSizes, sideSizes, verticalSizes] = *currentOverride;
        Show(m_quarter, quarterSizes.m_x, quarterSizes.m_y, quarterSizes.m_z);
        Show(m_side, sideSizes.m_x, sideSizes.m_y, sideSizes.m_z);
        Show(m_vertical, verticalSizes.m_x, verticalSizes.m_y, verticalSizes.m_z);
    }
}

const boost::intrusive_ptr<Ui::IWidget>& SpriteMakerDialog::GetWidget()
{
    return m_window;
}

void SpriteMakerDialog::MeasureModel()
{
    // The positioner of studio camera 0 is handed over. MeasureSpriteExtents turns a clone of it,
    // so that camera is not moved.
    Vulkan::ICamera& current = *Vyko::Singleton<Vulkan::SPrism>::Instance()->GetStudio()->GetCamera(0);
    m_measured = MeasureSpriteExtents(*current.GetPositioner(), m_yawAngle.m_upDown->GetValue(), m_modelSize);
}

void SpriteMakerDialog::InitialiseSizes()
{
    // The quarter view keeps five extents but shows only three. Its X and Z heights have no field
    // and change only along with their widths in OnConfirm.
    InitialiseSpriteSizes(m_measured, m_settings);
    const auto& quarter = m_settings.m_quarterSizes;
    const auto& side = m_settings.m_sideSizes;
    const auto& vertical = m_settings.m_verticalSizes;
    Show(m_quarter, quarter[QuarterExtent::XWidth], quarter[QuarterExtent::YHeight], quarter[QuarterExtent::ZWidth]);
    Show(m_side, side[0], side[1], side[2]);
    Show(m_vertical, vertical[0], vertical[1], vertical[2]);
}

void SpriteMakerDialog::OnConfirm()
{
    auto& quarter = m_settings.m_quarterSizes;
    auto& quarterScale = m_settings.m_quarterScale;
    // Widths go through ConfirmWidth so the hidden heights follow them. The Y height has no
    // partner and is rescaled on its own, and only when it changed.
    ConfirmWidth(m_quarter.m_x->GetValue(), quarter[QuarterExtent::XWidth], quarter[QuarterExtent::XHeight], quarterScale.m_x);
    ConfirmWidth(m_quarter.m_z->GetValue(), quarter[QuarterExtent::ZWidth], quarter[QuarterExtent::ZHeight], quarterScale.m_z);
    if (const std::int32_t height = m_quarter.m_y->GetValue(); height != quarter[QuarterExtent::YHeight])
    {
        Rescale(height, quarter[QuarterExtent::YHeight], quarterScale.m_y);
    }
    ConfirmTriple(m_side, m_settings.m_sideSizes, m_settings.m_sideScale);
    ConfirmTriple(m_vertical, m_settings.m_verticalSizes, m_settings.m_verticalScale);

    // The up-downs' ranges (1 to 360, 5 to 85, 1 to 100) fit in 16 bits. These four values are
    // written to the configuration, so the next dialog opens with them. The sizes are not written;
    // they reach the caller through the sizes callback.
    m_settings.m_views = static_cast<std::uint16_t>(m_views.m_upDown->GetValue());
    m_settings.m_yawAngle = static_cast<std::uint16_t>(m_yawAngle.m_upDown->GetValue());
    m_settings.m_magnify = static_cast<std::uint16_t>(m_magnify.m_upDown->GetValue());
    m_settings.m_shrink = static_cast<std::uint16_t>(m_shrink.m_upDown->GetValue());
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    config.SetInt(Settings::SpriteMakerMagnify.name, m_settings.m_magnify);
    config.SetInt(Settings::SpriteMakerShrink.name, m_settings.m_shrink);
    config.SetInt(Settings::SpriteMakerYawAngle.name, m_settings.m_yawAngle);
    config.SetInt(Settings::SpriteMakerViews.name, m_settings.m_views);
    // The flag is cleared before Close, so it is already set by the time the window goes.
    m_cancelled = false;
    Close();
}

void SpriteMakerDialog::OnCancel()
{
    m_cancelled = true;
    Close();
}

void SpriteMakerDialog::Close()
{
    Windows().Close(m_window->GetId());
}

Model::SpriteSizesOverride SpriteMakerDialog::SizeFields() const
{
    // Reads the fields themselves rather than m_settings, so the quarter view's hidden heights are
    // not among the values handed on.
    return {Values(m_quarter), Values(m_side), Values(m_vertical)};
}

std::optional<SpriteMakerSettings> ShowSpriteMakerDialog(const Size& modelSize, const SpriteSizesCallback& sizesCallback,
                                                         const std::optional<Model::SpriteSizesOverride>& currentOverride)
{
    auto& factory = *Vyko::Singleton<Ui::SUiFactory>::Instance();
    const Ui::IStrings& strings = *factory.GetStrings();
    const CellPair cell = Common::Config::ReadKey(Ui::Keys::FontCellSize);

    const auto window = factory.CreateTitledWindow({"MakeSprites", {29, 24}, {2, 2}, strings.GenerateSprites(), 0, 0});
    const auto decorator = factory.CreateTitledWindowDecorator();
    // The four settings side by side, each under its label.
    const auto labelled = [&](const std::wstring& label, const char* suffix, Ui::ValueRange range, std::uint16_t column) {
        auto group = decorator->AddLabelledUpDown({label, Ui::TextSize::Small, suffix, range, {0, 1}, Ui::LabelAbove, 0}, window);
        PlaceLabelledUpDown(group, At(cell, column, 3));
        return group;
    };
    // Columns 1, 8, 15 and 22 place the four settings seven cells apart on row 3. OnConfirm relies
    // on these ranges when it narrows the values to 16 bits.
    auto views = labelled(strings.Views(), "/Views", {1, 360}, 1);
    auto yawAngle = labelled(strings.YawAngle(), "/YawAngle", {5, 85}, 8);
    auto magnify = labelled(strings.Magnify(), "/Magnify", {1, 100}, 15);
    auto shrink = labelled(strings.Shrink(), "/Shrink", {1, 100}, 22);
    // Each row of size fields under its column labels.
    for (std::uint16_t row = 1; row <= 3; ++row)
    {
        // The row number ends each label's name (the window's name, then /XLabel, /YLabel or
        // /ZLabel), so all nine labels get distinct names.
        const auto rowText = std::to_string(row);
        const std::pair<const char*, const wchar_t*> columns[] = {{"/XLabel", L"X:"}, {"/YLabel", L"Y:"}, {"/ZLabel", L"Z:"}};
        for (std::size_t column = 0; column < std::size(columns); ++column)
        {
            const auto label = factory.CreateText(
                {window->GetName() + columns[column].first + rowText, columns[column].second, Ui::TextSize::Small, 0});
            window->AddContent(label);
            // Columns 7, 14 and 21 on rows 8, 13 and 18 (5 * row + 3) put each set of labels on
            // the same cell row that the quarter, side and vertical groups are placed at below.
            label->SetPosition(At(cell, static_cast<std::uint16_t>(7 + 7 * column), static_cast<std::uint16_t>(5 * row + 3)));
        }
    }
    // One column of up-downs a cell apart after each 4-cell icon, under the labels above.
    const auto sizes = [&](Tools::IconId icon, const char* suffix, std::uint16_t row) {
        // All three groups start at column 2, and their 1 to 200 range is what Values depends on.
        auto group = decorator->AddIconAndUpDown3d({icon, suffix, {1, 200}, 1, 0}, window);
        Place(group, At(cell, 2, row));
        return group;
    };
    auto quarter = sizes(Tools::IconId::SpriteQuarterView, "/QuarterSizes", 8);
    auto side = sizes(Tools::IconId::SpriteSideView, "/SideSizes", 13);
    auto vertical = sizes(Tools::IconId::SpriteVerticalView, "/VerticalSizes", 18);
    // OK and Cancel centred under the rows.
    auto buttons = decorator->AddOkCancelButtons({"/OkCancel", 5, 0}, window);
    Place(buttons, At(cell, 10, 23));

    // These values are loaded before the dialog exists, because its constructor measures the model
    // at the elevation field's value.
    views.m_upDown->SetValue(Common::Config::ReadKey(Settings::SpriteMakerViews));
    yawAngle.m_upDown->SetValue(Common::Config::ReadKey(Settings::SpriteMakerYawAngle));
    shrink.m_upDown->SetValue(Common::Config::ReadKey(Settings::SpriteMakerShrink));
    magnify.m_upDown->SetValue(Common::Config::ReadKey(Settings::SpriteMakerMagnify));

    const boost::intrusive_ptr<SpriteMakerDialog> dialog(new SpriteMakerDialog(
        modelSize, window, std::move(views), std::move(yawAngle), std::move(magnify), std::move(shrink), std::move(side),
        std::move(quarter), std::move(vertical), std::move(buttons), sizesCallback, currentOverride));
    // Runs the modal loop. OK and Cancel close the window from inside it through the dialog's
    // callbacks.
    Windows().ShowModal(dialog, 0);
    // A loop that ended while the dialog stayed open (the program quits, another window took
    // over) answers nothing, and the dialog goes: an OK pressed later would have no one to tell.
    if (Windows().HasWindow(window->GetId()))
    {
        dialog->Close();
    }
    // m_cancelled starts true, so every way of ending other than OK, including the Close just
    // above, returns nothing here.
    if (dialog->m_cancelled)
    {
        return std::nullopt;
    }
    // The callback runs only on confirmation and receives the fields as they stood when the dialog
    // finished.
    dialog->m_sizesCallback(dialog->SizeFields());
    return dialog->m_settings;
}
} // namespace Editor
