#include "BrickModels.h"

#include <cstdint>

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

boost::intrusive_ptr<Model::IBrick> DressedCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell)
{
    const std::uint32_t index = cell.m_x + 1000u * cell.m_y + 1'000'000u * cell.m_z;
    // Four levels per channel; the step of 37 spreads the colours over neighbours.
    const std::uint32_t color = (index * 37u) % 64u;
    auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
    brick->SetPosition(cell);
    brick->SetSize({1, 1, 1});
    brick->SetOrientation({0, 0, 0});
    brick->SetColor({static_cast<unsigned char>((color & 3u) * 85u), static_cast<unsigned char>(((color >> 2) & 3u) * 85u),
                     static_cast<unsigned char>(((color >> 4) & 3u) * 85u)});
    if (index % 10u == 0u)
    {
        brick->SetEffect(static_cast<Sfx::EffectKind>(index / 10u % 15u), static_cast<unsigned short>(index % 1000u));
    }
    if (index % 10u == 5u)
    {
        brick->SetGradient({static_cast<int>(index % 7u) - 3, 2, -1});
    }
    return brick;
}

boost::intrusive_ptr<Model::IModel> CubeModel(Model::SBlueprint& blueprint, unsigned short side, CubeMaker make)
{
    auto model = blueprint.NewModel("cubes", {side, side, side});
    for (unsigned short z = 0; z < side; ++z)
    {
        for (unsigned short y = 0; y < side; ++y)
        {
            for (unsigned short x = 0; x < side; ++x)
            {
                const Model::IModel::Cell cell{x, y, z};
                model->PlaceBrick(cell, make(blueprint, cell));
            }
        }
    }
    return model;
}

boost::intrusive_ptr<Model::IModel> PlateModel(Model::SBlueprint& blueprint)
{
    auto model = blueprint.NewModel("plate", {PlateSide, 1, PlateSide});
    for (unsigned short z = 0; z < PlateSide; ++z)
    {
        for (unsigned short x = 0; x < PlateSide; ++x)
        {
            const Model::IModel::Cell cell{x, 0, z};
            model->PlaceBrick(cell, UnitCube(blueprint, cell));
        }
    }
    return model;
}
} // namespace Bench
