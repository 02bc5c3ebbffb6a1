#pragma once
// The gradient tools, one per axis: a left click lowers, a right click raises the hovered brick's
// gradient along the tool's axis by one shade step of its ramp in the default palette, never
// beyond the ramp's ends, and Delete sets that component back to 0. Each click that changes the
// gradient is one undo step; one that changes nothing is none. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"

#include <artkit/Palette.h>
#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class IEditorToolset;

// The component of a brick's gradient a tool changes: shade steps along x, y or z.
enum class GradientKind : std::int32_t
{
    X = 0,
    Y = 1,
    Z = 2,
};

class ChangeBrickGradientMutator final : public IMutator
{
public:
    // Steps of this size or more are refused.
    static constexpr std::int32_t StepLimit = 254;

    // The tool keeps the model alive; the toolset is not owned. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    ChangeBrickGradientMutator(boost::intrusive_ptr<Model::IModel> model, const IEditorToolset* toolset,
                               GradientKind kind);

    // False without a brick under the cursor or for a refused step; true otherwise, also when the
    // gradient already reaches the ramp's end the step heads for.
    bool StepGradient(std::int32_t step);
    // Sets the tool's component of the hovered brick's gradient to 0. False without a brick under
    // the cursor.
    bool ResetGradient();

private:
    // Executes the change as an undo step, unless the brick has that gradient already.
    void SetGradient(Model::IBrick& brick, const Model::IBrick::Gradient& gradient);
    void UpdateHover(std::uint64_t frameNumber);

    boost::intrusive_ptr<Model::IModel> m_model;
    const IEditorToolset* m_toolset;
    GradientKind m_kind;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    boost::intrusive_ptr<UniversalReactor> m_leftBinding;
    boost::intrusive_ptr<UniversalReactor> m_rightBinding;
    boost::intrusive_ptr<UniversalReactor> m_resetBinding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
    boost::intrusive_ptr<Tools::IPalette> m_palette;
};
} // namespace Editor
