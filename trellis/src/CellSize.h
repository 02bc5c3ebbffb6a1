#pragma once
// Description records give sizes in text cells; builders turn them into pixels with the cell size
// they read anew at every build.
#include <trellis/Pixels.h>
#include <trellis/UiKeys.h>

namespace Ui
{
// Each side truncated to 16 bits; an unreadable "Ui/Font/CellSize" is fatal.
inline Pixels CellsToPixels(Common::Config::SConfigFile& config, const Cells& cells)
{
    const auto cell = Common::Config::ReadKey(config, Keys::FontCellSize);
    return {static_cast<unsigned short>(cell.m_x * cells.m_x), static_cast<unsigned short>(cell.m_y * cells.m_y)};
}
} // namespace Ui
