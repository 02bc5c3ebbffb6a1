#pragma once
// The services behind the editor's documents, as the host makes them, in a temporary installation
// that is the current folder: a real configuration, unique ids, the primitives stand-in, the model
// service and both file services, with a log that keeps its lines and a clock the test moves.
// Every test case runs in a process of its own, so each factory is called once.
#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/TimeProvider.h>
#include <blueprint/Blueprint.h>
#include <layerbook/VoxelFile.h>
#include <masonry/ModelFile.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace SculptorTest
{
// The configuration reads content/config when it is made, so the tree is entered first.
struct EnteredInstallation : ::Test::TempInstallation
{
    EnteredInstallation() { Enter(); }
};

class EditorFiles : public testing::Test
{
protected:
    // A clock at 0 would stamp new models with the version they are made with.
    EditorFiles() { m_clock->SetNow(1'000'000); }

    // Relative to the installation, as the editor names its files.
    static Vyko::SharedPath PathOf(const std::string& relative) { return Vyko::SharedPath::NewWrapped(relative); }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    static std::set<std::string> Names(const std::filesystem::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Every file and folder under the installation with its size, for checks that nothing was written.
    std::map<std::string, std::uintmax_t> Tree() const
    {
        std::map<std::string, std::uintmax_t> tree;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_installation.Root()))
        {
            const auto relative = std::filesystem::relative(entry.path(), m_installation.Root()).string();
            tree[relative] = entry.is_regular_file() ? entry.file_size() : 0;
        }
        return tree;
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    EnteredInstallation m_installation;
    ::Test::Registered<Common::Config::SConfigFile> m_config =
        ::Test::Registered<Common::Config::SConfigFile>::Adopt(Common::ManufactureConfigFile());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    ::Test::Registered<Brick::SModelFile> m_modelFile = ::Test::Registered<Brick::SModelFile>::Adopt(Brick::ManufactureModelFile());
    ::Test::Registered<Voxels::SVoxelFile> m_voxelFile = ::Test::Registered<Voxels::SVoxelFile>::Adopt(Voxels::ManufactureVoxelFile());
};
} // namespace SculptorTest
