#pragma once
// What the model-file tests share: a real model service on a fake clock beside a recording log,
// a model's whole content as one comparable record, the sample model, and the malformed files
// with the message each gives.
#include "BlueprintImpl.h"
#include "ModelFileImpl.h"

#include <blueprint/Blueprint.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace MasonryTest
{
struct BrickRecord
{
    Model::BrickKind kind{};
    Model::IBrick::Position position;
    Model::IBrick::Size size;
    Model::IBrick::Orientation orientation;
    Common::Rgb color;
    Model::IBrick::EffectMap effects;
    Model::IBrick::Gradient gradient;

    friend bool operator==(const BrickRecord&, const BrickRecord&) = default;
};

struct ModelRecord
{
    std::string name;
    Model::IModel::Cell size;
    std::optional<Model::SpriteSizesOverride> sprite;
    std::uint64_t version = 0;
    std::vector<BrickRecord> bricks;

    friend bool operator==(const ModelRecord&, const ModelRecord&) = default;
};

ModelRecord Record(Model::IModel& model);
void PrintTo(const ModelRecord& record, std::ostream* out);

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

// Every byte from 0x80 to 0xFF and a NUL between plain letters.
std::string SampleName();

// Three bricks in a 10 × 12 × 14 box with a sprite override, effects set out of order, gradients
// with both 32-bit limits, and the largest version stamp.
boost::intrusive_ptr<Model::IModel> SampleModel(Model::SBlueprint& blueprint);

// The writer's text of the model.
std::string WrittenText(Model::IModel& model);

struct MalformedFile
{
    const char* what;
    std::string text;
    std::string message;
};

// One file for every way of failing, each with the reader's exact message.
const std::vector<MalformedFile>& MalformedFiles();
} // namespace MasonryTest
