/*
 * Maps a tool button to a new mutator that edits the model: one eraser, or a placing mutator for
 * the button's brick kind. Paste gets its own maker. Each call builds a fresh mutator pointing at
 * the given model and toolset. Buttons without a model-editing mutator get null.
 */
#include "ToolTable.h"

#include "AddBrickMutator.h"
#include "EraseBrickMutator.h"
#include "PasteBricksMutator.h"

#include <blueprint/BrickKind.h>
#include <blueprint/Model.h>

namespace Editor
{
boost::intrusive_ptr<IMutator> MakeTool(ToolButton button, Model::IModel& model, const IEditorToolset& toolset)
{
    using Model::BrickKind;
    // The placing buttons differ only in brick kind, so one lambda builds them all.
    const auto place = [&](BrickKind kind) -> boost::intrusive_ptr<IMutator> {
        return new AddBrickMutator(kind, &model, &toolset);
    };
    switch (button)
    {
    case ToolButton::Erase:
        return new EraseBrickMutator(&model, &toolset);
    case ToolButton::NewVoxel:
        return place(BrickKind::Cube);
    case ToolButton::NewCylinder:
        return place(BrickKind::Cylinder);
    case ToolButton::NewCone:
        return place(BrickKind::Cone);
    case ToolButton::NewWedge:
        return place(BrickKind::Wedge);
    case ToolButton::NewTip:
        return place(BrickKind::SquareTip);
    case ToolButton::NewCorner:
        return place(BrickKind::Corner);
    case ToolButton::NewTriangleTip:
        return place(BrickKind::TriangleTip);
    default:
        // The colour, select and rotate tools join here.
        return nullptr;
    }
}

boost::intrusive_ptr<IMutator> MakePasteTool(Model::IModel& model, const IEditorToolset& toolset)
{
    // PasteBricksMutator takes the toolset before the model, unlike the other mutators here.
    return new PasteBricksMutator(&toolset, &model);
}
} // namespace Editor
