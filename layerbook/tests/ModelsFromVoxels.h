/*
 * Gives voxel tests a fixture that registers a fake message log, a fake clock and the real
 * blueprint service, with an empty temporary folder for input files. BricksOf turns a model's
 * bricks into a map from position to colour.
 */
#pragma once
// Models made from voxels, with the real model service on a test clock, and their bricks as a
// comparable list.
#include "BlueprintImpl.h"
#include "TestImage.h"

#include <blueprint/Model.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Voxels::Testing
{
using Cell = Model::IModel::Cell;
using PlacedBricks = std::map<std::tuple<unsigned short, unsigned short, unsigned short>, Common::Rgb>;

// Keyed by position, so a test compares a whole placement in one EXPECT_EQ; two bricks at one
// position would leave only the later colour.
inline PlacedBricks BricksOf(Model::IModel& model)
{
    PlacedBricks bricks;
    for (const auto& brick : model.Bricks())
    {
        const auto position = brick->GetPosition();
        bricks[{position.m_x, position.m_y, position.m_z}] = brick->GetColor();
    }
    return bricks;
}

class ModelsFromVoxels : public testing::Test
{
protected:
    Vyko::SharedPath PathOf(const std::string& name) const { return Vyko::SharedPath::NewWrapped(m_folder / name); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Model::SBlueprint, Model::BlueprintImpl> m_blueprint;
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};
} // namespace Voxels::Testing
