#pragma once
// The brick models that the benchmarks share: a box of unit cubes placed one after another in z, y,
// x order, a million of them at the usual side of 100, and a vehicle's hull. The caller registers
// a time provider (models stamp their version) and brings the model service.
#include <blueprint/Blueprint.h>

#include <functional>
#include <string>

namespace Bench
{
constexpr unsigned short CubeModelSide = 100;

using CubeMaker = boost::intrusive_ptr<Model::IBrick> (*)(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell);

// A unit cube at the cell, coloured by its place so that neighbours differ.
boost::intrusive_ptr<Model::IBrick> UnitCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell);

// A unit cube at the cell with every property a file holds set: one of 64 colours, and in one
// cube of ten an effect, in another one of ten a gradient.
boost::intrusive_ptr<Model::IBrick> DressedCube(Model::SBlueprint& blueprint, const Model::IModel::Cell& cell);

// The brick for a cell, or null to leave the cell empty.
using BrickMaker = std::function<boost::intrusive_ptr<Model::IBrick>(const Model::IModel::Cell& cell)>;

// A model of the size whose cells are offered to make in z, y, x order, each brick placed at its
// cell; the enclosure tests are still to run.
boost::intrusive_ptr<Model::IModel> BoxModel(Model::SBlueprint& blueprint, const std::string& name,
                                             const Model::IModel::Cell& size, const BrickMaker& make);

// side³ cells, every one holding a cube that make makes; the enclosure tests are still to run.
boost::intrusive_ptr<Model::IModel> CubeModel(Model::SBlueprint& blueprint, unsigned short side = CubeModelSide,
                                              CubeMaker make = UnitCube);

// A flat model of 1000 × 1 × 1000 unit cubes placed in z, x order: one bucket of the spatial
// index across y holds all of them.
constexpr unsigned short PlateSide = 1000;
boost::intrusive_ptr<Model::IModel> PlateModel(Model::SBlueprint& blueprint);

constexpr Model::IModel::Cell HullModelSize{126, 40, 46};

// A locomotive-like body filling 171,060 of the box's cells with unit cubes: rounded roof edges
// and ends, a skirt set in below the waistline, four wheel arches, a gap between the bogies and
// window recesses two cells deep, coloured in bands. Built the same every time.
boost::intrusive_ptr<Model::IModel> HullModel(Model::SBlueprint& blueprint);
} // namespace Bench
