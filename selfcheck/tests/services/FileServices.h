#pragma once
// The services the file round trips use, as the host makes them, in a temporary installation that
// is the current folder and holds the self test's input images and the interface cursor: a real
// configuration, message log, frame utility (with its totem), unique ids, asset tools, the
// primitives stand-in, the model service and both file services, on a clock the test moves.
// Every test case runs in a process of its own, so each factory is called once.
#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageLog.h>
#include <bedrock/RuntimeUniqueId.h>
#include <blueprint/Blueprint.h>
#include <layerbook/VoxelFile.h>
#include <masonry/ModelFile.h>
#include <primitives/PrimitivesFactory.h>
#include <selfcheck/Selfcheck.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace SelfcheckTest
{
struct InputInstallation : ::Test::TempInstallation
{
    InputInstallation()
    {
        for (const char* image : {"textures/single_loco.png", "textures/locos3.png", "textures/check.png",
                                  "ui_icons/select_cursor.png", "palettes", "fonts"})
        {
            CopyInstalledContent(image);
        }
        Enter();
    }
};

class FileServices : public testing::Test
{
protected:
    FileServices() { m_clock->SetNow(1'000'000); }
    // What the round trips hold goes before the services that made it.
    ~FileServices() override { Selfcheck::Destroy(); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    InputInstallation m_installation;
    ::Test::Registered<Common::Config::SConfigFile> m_config =
        ::Test::Registered<Common::Config::SConfigFile>::Adopt(Common::ManufactureConfigFile());
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::SFrameUtility> m_frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Tools::Content::STools> m_tools =
        ::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    ::Test::Registered<Brick::SModelFile> m_modelFile = ::Test::Registered<Brick::SModelFile>::Adopt(Brick::ManufactureModelFile());
    ::Test::Registered<Voxels::SVoxelFile> m_voxelFile = ::Test::Registered<Voxels::SVoxelFile>::Adopt(Voxels::ManufactureVoxelFile());
};
} // namespace SelfcheckTest
