#pragma once
// What bricks need to be shown and their meshes built, all faked: the renderer, the recording
// primitives factory, the run-unique ids, a configuration, the asset tools with a palette made
// here, and the model service itself (registered, since bricks find it through the registry).
#include "BlueprintImpl.h"
#include "PaletteImpl.h"

#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakePrimitives.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTools.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <string>

namespace BlueprintTest
{
using Brick = boost::intrusive_ptr<Model::IBrick>;

// Ramp 0: eight reds; ramp 1: 256 shades of cyan, a ramp whose length byte reads 0.
inline boost::intrusive_ptr<Tools::IPalette> TestPalette()
{
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    Tools::PaletteRamp reds{0, {}};
    for (int shade = 0; shade < 8; ++shade)
    {
        reds.m_colors.push_back({static_cast<unsigned char>(20 + 30 * shade), 0, 0, 255});
    }
    palette->SetRamp(std::move(reds));
    Tools::PaletteRamp cyans{1, {}};
    for (int shade = 0; shade < 256; ++shade)
    {
        cyans.m_colors.push_back({0, static_cast<unsigned char>(shade), static_cast<unsigned char>(shade), 255});
    }
    palette->SetRamp(std::move(cyans));
    return palette;
}

class ShownBricks : public ::testing::Test
{
protected:
    Brick NewBrick(Model::BrickKind kind = Model::BrickKind::Cube) { return m_blueprint->NewBrick(kind); }

    // The instance the renderer made last for the renderable of that name and kind.
    ::Test::FakeInstance* LastInstance(const std::string& name,
                                       Vulkan::RenderedContentKind kind = Vulkan::RenderedContentKind::Triangles) const
    {
        const auto* renderable = m_prism->Renderable(name, kind);
        return renderable == nullptr || renderable->Instances().empty() ? nullptr : renderable->Instances().back().get();
    }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory> m_primitives;
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> m_ids;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> m_tools{TestPalette()};
    ::Test::Registered<Model::SBlueprint, Model::BlueprintImpl> m_blueprint;
};
} // namespace BlueprintTest
