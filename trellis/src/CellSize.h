#pragma once
// Description records give sizes in text cells; builders turn them into pixels with the cell size
// they read anew at every build.
#include <trellis/Pixels.h>
#include <trellis/UiKeys.h>

namespace Ui
{
// Each side truncated to 16 bits.
inline Pixels CellsToPixels(const Keys::CellPair& cell, const Cells& cells)
{
    return {static_cast<unsigned short>(cell.m_x * cells.m_x), static_cast<unsigned short>(cell.m_y * cells.m_y)};
}

// An unreadable "Ui/Font/CellSize" is fatal.
inline Pixels CellsToPixels(Common::Config::SConfigFile& config, const Cells& cells)
{
    return CellsToPixels(Common::Config::ReadKey(config, Keys::FontCellSize), cells);
}
} // namespace Ui
