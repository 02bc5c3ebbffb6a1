#pragma once
// The pace of a paint or shade stroke: after each brick it changes, the next three holds of the
// button pass without a look, so a quick sweep changes at most one brick every fourth input tick
// and does not run over bricks it was not meant to reach. The count carries over into the next
// stroke. Held by value by its tool. Main thread only.
#include "base/CellOrder.h"
#include "highlights/BoxHighlight.h"
#include "tools/MutatorSupport.h"

#include <blueprint/Brick.h>

#include <cstdint>
#include <set>

namespace Editor
{
class StrokePace
{
public:
    static constexpr std::uint8_t HoldsSkipped = 3;

    // The brick a hold of a running stroke may change, with the highlight moved onto it; null
    // while holds are still to be passed over (one fewer to go) or nothing is hovered.
    Model::IBrick* NextBrick(BoxHighlight& highlight, const IEditorToolset& toolset)
    {
        if (m_holdsToSkip > 0)
        {
            --m_holdsToSkip;
            return nullptr;
        }
        Model::IBrick* brick = FreshHoveredBrick(toolset);
        if (brick != nullptr)
        {
            ShowOnBrick(highlight, brick);
        }
        return brick;
    }
    void Changed() { m_holdsToSkip = HoldsSkipped; }

private:
    std::uint8_t m_holdsToSkip = 0;
};

// The positions of the bricks a stroke has handled: each brick at most once per stroke, however
// often the cursor passes over it.
using StrokeBricks = std::set<Model::IBrick::Position, CellOrder>;
} // namespace Editor
