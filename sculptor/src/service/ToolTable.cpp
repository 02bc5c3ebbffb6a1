/*
 * Maps each tool button to a freshly made editing tool bound to the given model and the editor's
 * toolset. The paste tool, which no button stands for, is made apart. Each call makes a new tool,
 * so a tool never carries state from an earlier choice.
 */
#include "service/ToolTable.h"

#include "tools/AddBrickMutator.h"
#include "tools/ChangeBrickGradientMutator.h"
#include "tools/ChangeBrickShadeMutator.h"
#include "tools/EraseBrickMutator.h"
#include "tools/PasteBricksMutator.h"
#include "tools/RotateBrickYMutator.h"
#include "tools/SampleColorMutator.h"
#include "tools/SelectBrickMutator.h"
#include "tools/SetBrickColorMutator.h"

#include <blueprint/BrickKind.h>
#include <blueprint/Model.h>

namespace Editor
{
boost::intrusive_ptr<IMutator> MakeTool(ToolButton button, Model::IModel& model, const IEditorToolset& toolset)
{
    using Model::BrickKind;
    // The seven placing buttons share one tool class and differ only by the brick kind passed in.
    const auto place = [&](BrickKind kind) -> boost::intrusive_ptr<IMutator> {
        return new AddBrickMutator(kind, &model, &toolset);
    };
    switch (button)
    {
    case ToolButton::Select:
        // Select alone is made without the model; every other tool gets it.
        return new SelectBrickMutator(&toolset);
    case ToolButton::Erase:
        return new EraseBrickMutator(&model, &toolset);
    case ToolButton::RotateY:
        return new RotateBrickYMutator(&model, &toolset);
    case ToolButton::Paint:
        return new SetBrickColorMutator(&model, &toolset);
    case ToolButton::Sample:
        return new SampleColorMutator(&model, &toolset);
    case ToolButton::Shade:
        return new ChangeBrickShadeMutator(&model, &toolset);
    // The three gradient buttons share one class, told apart by the axis given.
    case ToolButton::GradientX:
        return new ChangeBrickGradientMutator(&model, &toolset, GradientKind::X);
    case ToolButton::GradientY:
        return new ChangeBrickGradientMutator(&model, &toolset, GradientKind::Y);
    case ToolButton::GradientZ:
        return new ChangeBrickGradientMutator(&model, &toolset, GradientKind::Z);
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
    }
    // Reached only by a button value the switch does not list, which yields null, so a caller must
    // check before using the tool.
    return nullptr;
}

boost::intrusive_ptr<IMutator> MakePasteTool(Model::IModel& model, const IEditorToolset& toolset)
{
    // Takes the toolset first and the model second, the reverse of the other tools' order.
    return new PasteBricksMutator(&toolset, &model);
}
} // namespace Editor
