#pragma once
// The editing aids made by their factory for one test, over a recording renderer, an in-memory
// configuration and the real effects codec.
#include <gizmos/Gizmos.h>

#include <flourish/Effects.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>

namespace GizmosTest
{
// What every unlit vertex and instance of the aids carries: NoLight set, nothing else.
inline const std::array<std::uint32_t, 4> UnlitWords{1, 0, 0, 0};

class WithGizmos : public ::testing::Test
{
protected:
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    std::unique_ptr<Tools::SGizmos> m_gizmos{Tools::ManufactureGizmos()};
};
} // namespace GizmosTest
