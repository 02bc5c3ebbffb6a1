#pragma once
// The sixteen tool buttons of the tools window, of which at most one stays pressed: pressing one
// releases the others, and clicking the pressed one releases it without pressing anything. The
// buttons belong to the window; this holder points at them and keeps their press links. Main
// thread only.
#include "windows/CellGrid.h"

#include <artkit/IconInfo.h>
#include <toolbelt/Intrudable.h>
#include <trellis/Button.h>
#include <trellis/Pixels.h>
#include <trellis/TitledWindow.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Editor
{
// In the order of the buttons' press links and input entries, which is not their order on screen.
enum class ToolButton : std::uint8_t
{
    Select,
    Erase,
    RotateY,
    Paint,
    Sample,
    Shade,
    GradientX,
    GradientY,
    GradientZ,
    NewVoxel,
    NewCylinder,
    NewCone,
    NewWedge,
    NewTip,
    NewCorner,
    NewTriangleTip,
};
inline constexpr std::size_t ToolButtonCount = 16;

struct ToolButtonLook
{
    // Appended to the window's name.
    const char* m_suffix;
    // Relative to the buttons' origin.
    Ui::Cells m_cells;
    Tools::IconId m_pressedIcon;
    Tools::IconId m_releasedIcon;
};

// Indexed by ToolButton. The first row reads Select, RotateY, Erase from the left.
inline constexpr std::array<ToolButtonLook, ToolButtonCount> ToolButtonLooks{{
    {"/Select", {0, 0}, Tools::IconId::SelectBrickDown, Tools::IconId::SelectBrickUp},
    {"/Erase", {4, 0}, Tools::IconId::EraseBrickDown, Tools::IconId::EraseBrickUp},
    {"/RotateY", {2, 0}, Tools::IconId::RotateYPlusDown, Tools::IconId::RotateYPlusUp},
    {"/Paint", {0, 3}, Tools::IconId::ColorPaintDown, Tools::IconId::ColorPaintUp},
    {"/Sample", {2, 3}, Tools::IconId::ColorSampleDown, Tools::IconId::ColorSampleUp},
    {"/Shade", {4, 3}, Tools::IconId::ColorShadeDown, Tools::IconId::ColorShadeUp},
    {"/GradientX", {0, 6}, Tools::IconId::GradientXDown, Tools::IconId::GradientXUp},
    {"/GradientY", {2, 6}, Tools::IconId::GradientYDown, Tools::IconId::GradientYUp},
    {"/GradientZ", {4, 6}, Tools::IconId::GradientZDown, Tools::IconId::GradientZUp},
    {"/Newvoxel", {0, 9}, Tools::IconId::NewVoxelDown, Tools::IconId::NewVoxelUp},
    {"/NewCylinder", {2, 9}, Tools::IconId::NewCylinderDown, Tools::IconId::NewCylinderUp},
    {"/NewCone", {4, 9}, Tools::IconId::NewConeDown, Tools::IconId::NewConeUp},
    {"/NewWedge", {0, 11}, Tools::IconId::NewWedgeDown, Tools::IconId::NewWedgeUp},
    {"/NewTip", {2, 11}, Tools::IconId::NewTipDown, Tools::IconId::NewTipUp},
    {"/NewCorner", {4, 11}, Tools::IconId::NewCornerDown, Tools::IconId::NewCornerUp},
    {"/NewTriangleTip", {0, 13}, Tools::IconId::NewTriangleTipDown, Tools::IconId::NewTriangleTipUp},
}};

class ToolsMutatorButtons : public Vyko::Intrudable
{
public:
    using Buttons = std::array<Ui::IButton*, ToolButtonCount>;

    // Indexed by ToolButton.
    explicit ToolsMutatorButtons(const Buttons& buttons);

    Ui::IButton& Get(ToolButton tool) const { return *m_buttons[static_cast<std::size_t>(tool)]; }
    const Buttons& All() const { return m_buttons; }

private:
    // Every pressed button but the one that fired lets go.
    void ReleaseOthers(std::uint64_t pressedId) const;

    Buttons m_buttons;
    std::vector<boost::intrusive_ptr<Ui::IUiLink>> m_pressLinks;
};

// Where the tool buttons go: their origin in cells, the grid, and the window that takes them.
struct ToolButtonPlacement
{
    Ui::Cells m_origin;
    CellGrid m_grid;
    Ui::ITitledWindow& m_window;
};

// A 2 × 2-cell Toggle button in the default colours, without shortcut, placed at the origin plus
// cells and added to the window, which owns it.
Ui::IButton* MakeToolButton(const ToolButtonPlacement& placement, Tools::IconId pressedIcon, Tools::IconId releasedIcon,
                            const std::string& name, const Ui::Cells& cells);
// The sixteen, named after the window.
boost::intrusive_ptr<ToolsMutatorButtons> MakeToolsMutatorButtons(const Ui::Cells& origin, Ui::ITitledWindow& window);
} // namespace Editor
