#pragma once
// The services the widgets reach, brought up for one test on a throw-away installation: the real
// configuration, clock, frame utility (with its message totem), runtime ids and effects codec, a
// message log that keeps its lines, and a renderer that draws nothing but files what it is given.
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/TimeProvider.h>
#include <flourish/Effects.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <optional>

namespace UiTest
{
class WithoutRenderer : public ::testing::Test
{
protected:
    WithoutRenderer() { m_installation.Enter(); }

    Common::Config::SConfigFile& Config() { return *m_config; }
    Common::SMessageTotem& Totem() { return *Vyko::Singleton<Common::SMessageTotem>::Instance(); }
    // Published as the renderer does it: written, then committed by the next tick.
    void SetDrawableSize(unsigned short width, unsigned short height)
    {
        Totem().DrawableSize.Write({width, height});
        m_frames->Tick();
    }
    void SetWindowResized(bool resized)
    {
        Totem().WindowResized.Write(resized);
        m_frames->Tick();
    }
    // Writes the configuration file, as the program does at shut-down.
    void ShutDownConfiguration() { m_config.Release(); }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile> m_config =
        ::Test::Registered<Common::Config::SConfigFile>::Adopt(Common::ManufactureConfigFile());
    ::Test::Registered<Common::STimeProvider> m_clock =
        ::Test::Registered<Common::STimeProvider>::Adopt(Common::ManufactureTimeProvider());
    ::Test::Registered<Common::SFrameUtility> m_frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
};

// Drawn at 800 × 600 unless the test says otherwise.
class WithFakeRenderer : public WithoutRenderer
{
protected:
    WithFakeRenderer() { SetDrawableSize(800, 600); }

    ::Test::FakePrism& Prism() { return *m_prism; }

    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
};
} // namespace UiTest
