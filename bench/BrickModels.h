#pragma once
// The brick models that the model and model-file benchmarks share: a box of unit cubes placed
// one after another in z, y, x order, a million of them at the usual side of 100. The caller
// registers a time provider (models stamp their version) and brings the model service.
#include <blueprint/Blueprint.h>

namespace Bench
{
constexpr unsigned short CubeModelSide = 100;

// A unit cube at the cell, coloured by its place so that neighbours differ.
boost::intrusive_ptr<Model::IBrick> UnitCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell);

// side³ cells, every one holding a unit cube; the enclosure tests are still to run.
boost::intrusive_ptr<Model::IModel> CubeModel(Model::SBlueprint& blueprint, unsigned short side = CubeModelSide);
} // namespace Bench
