#include "BrickModels.h"

namespace Bench
{
boost::intrusive_ptr<Model::IBrick> UnitCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell)
{
    auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
    brick->SetPosition(cell);
    brick->SetColor({static_cast<unsigned char>(cell.m_x * 2), static_cast<unsigned char>(cell.m_y * 2),
                     static_cast<unsigned char>(cell.m_z * 2)});
    return brick;
}

boost::intrusive_ptr<Model::IModel> CubeModel(Model::SBlueprint& blueprint, unsigned short side)
{
    auto model = blueprint.NewModel("cubes", {side, side, side});
    for (unsigned short z = 0; z < side; ++z)
    {
        for (unsigned short y = 0; y < side; ++y)
        {
            for (unsigned short x = 0; x < side; ++x)
            {
                const Model::IModel::Cell cell{x, y, z};
                model->PlaceBrick(cell, UnitCube(blueprint, cell));
            }
        }
    }
    return model;
}
} // namespace Bench
