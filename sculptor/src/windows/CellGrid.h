#pragma once
// The editor's windows are laid out in text cells: positions and sizes given in cells become
// pixels through the cell size "Ui/Font/CellSize", which each builder reads once, before it makes
// anything. Header code.
#include <common/ConfigKeys.h>
#include <trellis/Pixels.h>
#include <trellis/UiKeys.h>

namespace Editor
{
class CellGrid
{
public:
    // An unreadable cell size throws "Failed to read configuration key: Ui/Font/CellSize.".
    CellGrid() : m_cell(Common::Config::ReadKey(Ui::Keys::FontCellSize)) {}

    Ui::Pixels Cell() const { return m_cell; }
    // The pixel of cell (x, y), or the pixel size of x × y cells; each side wraps at 16 bits, as
    // the widgets' own coordinates do.
    Ui::Pixels Pixels(unsigned x, unsigned y) const
    {
        return {static_cast<unsigned short>(x * m_cell.m_x), static_cast<unsigned short>(y * m_cell.m_y)};
    }
    Ui::Pixels Pixels(const Ui::Cells& cells) const { return Pixels(cells.m_x, cells.m_y); }

private:
    Ui::Pixels m_cell;
};
} // namespace Editor
