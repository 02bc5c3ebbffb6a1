#pragma once
// Points on a model's cells where the system tests aim the pointer.
#include <blueprint/Model.h>
#include <testsupport/WorldPictures.h>

namespace CellPoints
{
// The centre of a cell's top face.
inline Test::WorldPoint Top(const Model::IModel::Cell& cell)
{
    return {cell.m_x + 0.5f, cell.m_y + 1.0f, cell.m_z + 0.5f};
}

// The centre of a cell's face toward the camera (z = min).
inline Test::WorldPoint Front(const Model::IModel::Cell& cell)
{
    return {cell.m_x + 0.5f, cell.m_y + 0.5f, static_cast<float>(cell.m_z)};
}

// The centre of a floor cell, which may lie outside the model.
inline Test::WorldPoint Floor(int x, int z)
{
    return {x + 0.5f, 0.0f, z + 0.5f};
}
} // namespace CellPoints
