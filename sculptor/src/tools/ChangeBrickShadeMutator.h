#pragma once
// The shade tool: while the left button is held, every brick the cursor passes over whose colour
// lies in the current colour's ramp of the default palette goes one shade darker, once per stroke;
// the right button makes them lighter. The whole stroke is one undo step; holding the other button
// ends it. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"
#include "tools/Stroke.h"
#include "tools/StrokePace.h"

#include <artkit/Palette.h>
#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>

namespace Editor
{
class IEditorToolset;

// The palette's ramps run dark to light.
enum class ShadeDirection : std::int32_t
{
    Darker = 0,
    Lighter = 1,
    // No stroke.
    None = 2,
};

class ChangeBrickShadeMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    ChangeBrickShadeMutator(Model::IModel* model, const IEditorToolset* toolset);

    // The hold of the direction's button. Outside a stroke, or for the other button's hold, it
    // ends the stroke and gives false; within the stroke true.
    bool ShadeHovered(ShadeDirection direction);
    // Ends the stroke, filing what it changed as one undo step. Always false.
    bool Stop();

private:
    bool Start(ShadeDirection direction);
    bool Release(ShadeDirection direction);
    // The shade one step from the brick's in the direction, when the brick's colour lies in the
    // current colour's ramp and that step stays inside the ramp.
    std::optional<Common::Rgb> ShadeOf(const Model::IBrick& brick, ShadeDirection direction) const;
    void UpdateHover(std::uint64_t frameNumber);

    // The running stroke's; an outside end of the stroke may leave it set until the next hold.
    ShadeDirection m_direction = ShadeDirection::None;
    Model::IModel* m_model;
    const IEditorToolset* m_toolset;
    StrokePace m_pace;
    StrokeBricks m_shaded;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    Stroke m_stroke;
    boost::intrusive_ptr<UniversalReactor> m_leftBinding;
    boost::intrusive_ptr<UniversalReactor> m_rightBinding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
    boost::intrusive_ptr<Tools::IPalette> m_palette;
};
} // namespace Editor
