#pragma once
// What the model-file tests share: a real model service on a fake clock beside a recording log,
// and the brick models of the shared test support.
#include "BlueprintImpl.h"
#include "ModelFileImpl.h"

#include <blueprint/Blueprint.h>
#include <testsupport/BrickModels.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MasonryTest
{
using ::Test::BrickRecord;
using ::Test::ModelRecord;
using ::Test::Record;

// The services a model file needs, registered for the test's length.
struct ModelServices
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Model::SBlueprint, Model::BlueprintImpl> m_blueprint;

    ModelServices();
};

// The service over those services, with a folder of its own for the test's files.
class ModelFileTest : public ::testing::Test
{
protected:
    Vyko::SharedPath PathOf(const std::string& relative) const;
    Vyko::SharedPath FileWith(const std::string& relative, const std::string& text) const;
    // The log's lines since the last call, each after its level ("warning: ...").
    std::vector<std::string> NewLines();

    ModelServices m_services;
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
    Brick::ModelFileImpl m_files;

private:
    std::size_t m_seenLines = 0;
};

using ::Test::SampleModel;
using ::Test::SampleName;

// The writer's text of the model.
std::string WrittenText(Model::IModel& model);
} // namespace MasonryTest
