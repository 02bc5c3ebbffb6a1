/*
 * Builds the shared benchmark models through the model service. Brick makers (UnitCube,
 * DressedCube) produce one brick for a cell, and BoxModel walks a box's cells in z, y, x order,
 * placing whatever the maker returns. CubeModel and PlateModel fill every cell of their boxes,
 * while HullModel places bricks only where InHull says and colours them by row with HullColor. No
 * model uses random input, so the same call always gives the same bricks in the same order.
 */
#include "BrickModels.h"

#include <cstdint>

namespace Bench
{
boost::intrusive_ptr<Model::IBrick> UnitCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell)
{
    auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
    brick->SetPosition(cell);
    // Each channel is twice the coordinate cast to unsigned char, so it wraps past 127: in the
    // 1000-wide plate, x = 200 gives 400, stored as 144.
    brick->SetColor({static_cast<unsigned char>(cell.m_x * 2), static_cast<unsigned char>(cell.m_y * 2),
                     static_cast<unsigned char>(cell.m_z * 2)});
    return brick;
}

boost::intrusive_ptr<Model::IBrick> DressedCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell)
{
    // Cells get distinct indices as long as x and y stay below 1000.
    const std::uint32_t index = cell.m_x + 1000u * cell.m_y + 1'000'000u * cell.m_z;
    // Four levels per channel; the step of 37 spreads the colours over neighbours.
    const std::uint32_t color = (index * 37u) % 64u;
    auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
    brick->SetPosition(cell);
    brick->SetSize({1, 1, 1});
    brick->SetOrientation({0, 0, 0});
    // Each two-bit group of color scales to 0, 85, 170 or 255; for index 1, color = 37 = 0b100101,
    // giving red 85, green 85 and blue 170.
    brick->SetColor({static_cast<unsigned char>((color & 3u) * 85u), static_cast<unsigned char>(((color >> 2) & 3u) * 85u),
                     static_cast<unsigned char>(((color >> 4) & 3u) * 85u)});
    // Indices ending in 0 get an effect whose kind cycles through 15 values, with a parameter
    // below 1000; indices ending in 5 get a gradient whose first component runs from -3 to 3.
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

boost::intrusive_ptr<Model::IModel> BoxModel(Model::SBlueprint& blueprint, const std::string& name,
                                             const Model::IModel::Cell& size, const BrickMaker& make)
{
    auto model = blueprint.NewModel(name, size);
    for (unsigned short z = 0; z < size.m_z; ++z)
    {
        for (unsigned short y = 0; y < size.m_y; ++y)
        {
            for (unsigned short x = 0; x < size.m_x; ++x)
            {
                const Model::IModel::Cell cell{x, y, z};
                // A null brick from make leaves the cell empty.
                if (auto brick = make(cell))
                {
                    model->PlaceBrick(cell, brick);
                }
            }
        }
    }
    return model;
}

boost::intrusive_ptr<Model::IModel> CubeModel(Model::SBlueprint& blueprint, unsigned short side, CubeMaker make)
{
    // Adapts the two-argument maker to BrickMaker by binding the blueprint; BoxModel calls it
    // before returning.
    return BoxModel(blueprint, "cubes", {side, side, side},
                    [&blueprint, make](const Model::IModel::Cell& cell) { return make(blueprint, cell); });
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

namespace
{
using Cell = Model::IModel::Cell;

// Whether the point lies outside the circle of the radius about the centre.
bool OutsideCircle(float x, float y, float centreX, float centreY, float radius)
{
    // The comparison is strict, so a point exactly on the circle counts as inside and its cell is
    // kept.
    return (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) > radius * radius;
}

bool InHull(int x, int y, int z)
{
    constexpr int roofRadius = 20;
    constexpr int endRadius = 26;
    constexpr int skirtInset = 5;
    constexpr int waist = 12;
    const int sx = HullModelSize.m_x;
    const int sy = HullModelSize.m_y;
    const int sz = HullModelSize.m_z;
    // Cell centres against circles through the cells' corners.
    const float cx = static_cast<float>(x) + 0.5f;
    const float cy = static_cast<float>(y) + 0.5f;
    const float cz = static_cast<float>(z) + 0.5f;
    // Rounds the roof in the z–y plane with circles of radius 20 centred at y = 20 and at z = 20
    // or z = 26. The corner cell z 0, y 39 has centre (0.5, 39.5) and squared distance 760.5 >
    // 400, so it stays empty.
    if (y >= sy - roofRadius)
    {
        const float centreY = static_cast<float>(sy - roofRadius);
        if ((z < roofRadius && OutsideCircle(cz, cy, roofRadius, centreY, roofRadius)) ||
            (z >= sz - roofRadius && OutsideCircle(cz, cy, static_cast<float>(sz - roofRadius), centreY, roofRadius)))
        {
            return false;
        }
    }
    // Rounds the ends in the x–y plane with radius 26 from y = 14 up, centred at x = 26 and x =
    // 100.
    if (y >= sy - endRadius)
    {
        const float centreY = static_cast<float>(sy - endRadius);
        if ((x < endRadius && OutsideCircle(cx, cy, endRadius, centreY, endRadius)) ||
            (x >= sx - endRadius && OutsideCircle(cx, cy, static_cast<float>(sx - endRadius), centreY, endRadius)))
        {
            return false;
        }
    }
    if (y < waist && (z < skirtInset || z >= sz - skirtInset))
    {
        return false;
    }
    // Each arch has radius 10 about the wheel's x at the floor and uses the cell's low x but its
    // centre y. It is cut only in the outer 12 layers of z on each side, where the skirt has
    // already emptied the outer 5 below y 12.
    for (const int wheel : {18, 40, 86, 108})
    {
        const int across = x - wheel;
        if (static_cast<float>(across * across) + cy * cy < 100.0f && (z < 12 || z >= sz - 12))
        {
            return false;
        }
    }
    // The bottom six rows for x 52 to 73 are empty through the whole depth.
    if (y < 6 && x >= 52 && x < 74)
    {
        return false;
    }
    // Windows repeat every 14 cells from x 12 (9 open, 5 solid) in rows 16 to 23, and only the
    // outer two z layers on each side are removed.
    const bool windowRow = y >= 16 && y < 24 && x >= 12 && x < 114 && (x - 12) % 14 < 9;
    return !(windowRow && (z < 2 || z >= sz - 2));
}

Common::Rgb HullColor(int y)
{
    // Colour depends on y alone, in bands below 12, 12 to 13, 14 to 25, and 26 up.
    if (y < 12)
    {
        return {40, 40, 40};
    }
    if (y < 14)
    {
        return {200, 180, 120};
    }
    if (y >= 26)
    {
        return {120, 30, 30};
    }
    return {30, 100, 60};
}
} // namespace

boost::intrusive_ptr<Model::IModel> HullModel(Model::SBlueprint& blueprint)
{
    auto model = blueprint.NewModel("hull", HullModelSize);
    for (unsigned short z = 0; z < HullModelSize.m_z; ++z)
    {
        for (unsigned short y = 0; y < HullModelSize.m_y; ++y)
        {
            for (unsigned short x = 0; x < HullModelSize.m_x; ++x)
            {
                // These bricks get no SetPosition; the cell reaches the brick only through
                // PlaceBrick.
                if (InHull(x, y, z))
                {
                    auto brick = blueprint.NewBrick(Model::BrickKind::Cube);
                    brick->SetColor(HullColor(y));
                    model->PlaceBrick(Cell{x, y, z}, brick);
                }
            }
        }
    }
    return model;
}
} // namespace Bench
