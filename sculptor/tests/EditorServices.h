#pragma once
// What the editor's highlights, selection and edit limits reach through the registry: a recording
// renderer with its studio, the real asset tools (for their renderable factory), effects codec,
// primitives stand-in and model service, and fakes of the configuration, log, ids and clock.
// Members so a test reads what was drawn and logged; one per test process. The asset tools open
// the interface font of a temporary installation, so the tests run from any folder.
#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <blueprint/Blueprint.h>
#include <flourish/Effects.h>
#include <primitives/PrimitivesFactory.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace SculptorTest
{
class EditorServices : public testing::Test
{
protected:
    static Tools::Content::STools* StartTools(::Test::TempInstallation& installation)
    {
        installation.CopyInstalledContent("fonts");
        installation.Enter();
        return Tools::ManufactureArtkit();
    }

    using Kind = Vulkan::RenderedContentKind;

    // Null when nothing of that name was drawn as lines.
    ::Test::FakeRenderable* Lines(const std::string& name) const { return m_prism->Renderable(name, Kind::Lines); }
    ::Test::FakeRenderable* Triangles(const std::string& name) const { return m_prism->Renderable(name, Kind::Triangles); }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> m_ids;
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::TempInstallation m_installation;
    ::Test::Registered<Tools::Content::STools> m_tools =
        ::Test::Registered<Tools::Content::STools>::Adopt(StartTools(m_installation));
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Model::SBlueprint> m_blueprint =
        ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
};

// The Translate step of an instance as a point.
inline Vyko::three_dimensional_coordinate<float> TranslationOf(const Vulkan::IInstance& instance)
{
    const auto& transformer = instance.GetTransformer();
    const auto& step = transformer.GetOp(transformer.TranslateIndex());
    return {step.m_p1, step.m_p2, step.m_p3};
}

// The far corner of a shape drawn from the origin.
inline Vyko::three_dimensional_coordinate<float> FarCorner(const ::Test::FakeMesh& mesh)
{
    Vyko::three_dimensional_coordinate<float> corner;
    for (const auto& vertex : mesh.m_vertices)
    {
        corner = {std::max(corner.m_x, vertex.position.m_x), std::max(corner.m_y, vertex.position.m_y),
                  std::max(corner.m_z, vertex.position.m_z)};
    }
    return corner;
}
} // namespace SculptorTest
