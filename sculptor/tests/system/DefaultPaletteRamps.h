#pragma once
// The program's default palette, loaded at start, given the ramps a test's tools window offers,
// so that the shade and gradient tools step through the shades of that window. Ramps beyond them
// are emptied: a search finds no colour in an empty ramp. Bricks drawn afterwards look up the
// palette texture made at start, so their drawn colours no longer mean anything. Header code.
#include "ToolsWindowTesting.h"
#include "tools/PaletteSteps.h"

#include <algorithm>
#include <vector>

namespace SculptorTest
{
inline void UseAsDefaultPalette(const EditorTest::Ramps& ramps)
{
    const auto palette = Editor::DefaultPalette();
    for (unsigned ramp = 0; ramp < std::max<unsigned>(palette->GetRampCount(), ramps.size()); ++ramp)
    {
        palette->SetRamp({static_cast<unsigned char>(ramp), ramp < ramps.size() ? ramps[ramp] : std::vector<Tools::Color>{}});
    }
}
} // namespace SculptorTest
