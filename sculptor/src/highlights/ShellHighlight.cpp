/*
 * Builds one box pool per cell class, each reading its own margin and colour settings, and files
 * them by class number for Pools().
 */
#include "highlights/ShellHighlight.h"

#include "base/EditorSettings.h"

#include <utility>

namespace Editor
{
ShellHighlight::ShellHighlight(boost::intrusive_ptr<Model::IModel> model) : m_model(std::move(model))
{
    // Made one after the other, so the keys enter the configuration in this order.
    auto outside = std::make_shared<PooledBoxes>(Settings::OutsideHighlightMargin, Settings::OutsideHighlightColor, "Outside");
    auto cavity = std::make_shared<PooledBoxes>(Settings::CavityHighlightMargin, Settings::CavityHighlightColor, "Cavity");
    auto occupied =
        std::make_shared<PooledBoxes>(Settings::OccupiedHighlightMargin, Settings::OccupiedHighlightColor, "Occupied");
    auto shell = std::make_shared<PooledBoxes>(Settings::ShellHighlightMargin, Settings::ShellHighlightColor, "Shell");
    // Keyed by the enum's values 0 to 3, so the ordered map lists the pools as Outside, Cavity,
    // Occupied, Shell, whatever order they were made in.
    m_pools = {{Outside, std::move(outside)}, {Cavity, std::move(cavity)}, {Occupied, std::move(occupied)},
               {Shell, std::move(shell)}};
}
} // namespace Editor
