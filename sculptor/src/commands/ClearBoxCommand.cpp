#include "commands/ClearBoxCommand.h"

#include "base/BoxOperations.h"
#include "commands/EraseBricksCommand.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace Editor
{
namespace
{
Common::AlignedBox<int> BoxOf(const Model::IModel::Cell& min, const Model::IModel::Cell& max)
{
    return {{min.m_x, min.m_y, min.m_z}, {max.m_x, max.m_y, max.m_z}};
}
} // namespace

ClearBoxCommand::ClearBoxCommand(const Model::IModel::Cell& min, const Model::IModel::Cell& max, Model::IModel& model)
    : PreparingCommand(1), m_min(min), m_max(max), m_model(model)
{
}

void ClearBoxCommand::Prepare()
{
    Inner(0) = MakeEraseBricksCommand(BricksTouching(BoxOf(m_min, m_max), m_model), m_model);
}

void ClearBoxCommand::Perform()
{
    Inner(0)->Execute();
}

void ClearBoxCommand::Undo()
{
    Inner(0)->Undo();
}

boost::intrusive_ptr<Vyko::ICommand> MakeClearBoxCommand(const Common::AlignedBox<int>& box, Model::IModel& model)
{
    // A model without cells along an axis has its box there at -1 … 0, which no cell reaches.
    constexpr int LastCell = std::numeric_limits<unsigned short>::max();
    const auto inModel = IntersectBoxes(UprightBox(model.GetBox()), box);
    const auto cleared = inModel ? IntersectBoxes(*inModel, {{0, 0, 0}, {LastCell, LastCell, LastCell}}) : std::nullopt;
    if (!cleared)
    {
        return new Vyko::NullCommand();
    }
    const auto cell = [](int x, int y, int z) {
        return Model::IModel::Cell{static_cast<unsigned short>(x), static_cast<unsigned short>(y),
                                   static_cast<unsigned short>(z)};
    };
    return new ClearBoxCommand(cell(cleared->m_min.m_x, cleared->m_min.m_y, cleared->m_min.m_z),
                               cell(cleared->m_max.m_x, cleared->m_max.m_y, cleared->m_max.m_z), model);
}

std::vector<Model::IBrick*> BricksTouching(const Common::AlignedBox<int>& box, Model::IModel& model)
{
    // The model indexes each brick over its cells, the high end excluded. Visiting every cell of
    // the box instead would cost a look-up per cell, millions for one large brick moved a step.
    const auto corner = [](int x, int y, int z) {
        return Vyko::three_dimensional_coordinate<float>{static_cast<float>(x), static_cast<float>(y),
                                                         static_cast<float>(z)};
    };
    std::vector<Model::IBrick*> bricks = model.GetSpatialIndex()->QueryBox(
        {corner(box.m_min.m_x, box.m_min.m_y, box.m_min.m_z),
         corner(box.m_max.m_x + 1, box.m_max.m_y + 1, box.m_max.m_z + 1)});
    // The index answers in address order, which differs from run to run.
    std::sort(bricks.begin(), bricks.end(), [](const Model::IBrick* a, const Model::IBrick* b) {
        const auto first = a->GetPosition(), second = b->GetPosition();
        return std::tie(first.m_x, first.m_y, first.m_z) < std::tie(second.m_x, second.m_y, second.m_z);
    });
    return bricks;
}
} // namespace Editor
