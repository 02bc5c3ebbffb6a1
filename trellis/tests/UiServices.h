#pragma once
// The services the widgets reach, brought up for one test on a throw-away installation: the real
// configuration, frame utility (with its message totem) on a hand-moved clock, runtime ids and
// effects codec, a message log that keeps its lines, and a renderer that draws nothing but files
// what it is given; then, as a test needs them, the glyphs of a fake atlas or the real asset
// tools with the interface font and icons, and the real input collector fed through SDL's queue.
#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <flourish/Effects.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <testsupport/FakeGlyphAtlas.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/FakeTools.h>
#include <testsupport/Registered.h>
#include <testsupport/SdlEvents.h>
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
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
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

// Glyphs, kerning and cap height as the test defines them (a cap height of 10 unless it says
// otherwise).
class WithFakeGlyphs : public WithFakeRenderer
{
protected:
    WithFakeGlyphs() { m_tools->m_glyphAtlas = m_glyphs; }

    ::Test::Registered<Tools::Content::STools, ::Test::FakeTools> m_tools;
    boost::intrusive_ptr<::Test::FakeGlyphAtlas> m_glyphs{new ::Test::FakeGlyphAtlas()};
};

// The real asset tools with the interface font and the icons, over the renderer of the base (the
// picture stage brings its own renderer after them).
template <class Base>
class WithAssetToolsOver : public Base
{
protected:
    ::Test::Registered<Tools::Content::STools> m_tools = StartTools();

private:
    ::Test::Registered<Tools::Content::STools> StartTools()
    {
        this->m_installation.CopyInstalledContent("fonts");
        this->m_installation.CopyInstalledContent("ui_icons");
        return ::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
    }
};
using WithAssetTools = WithAssetToolsOver<WithFakeRenderer>;

// And the real input collector on SDL's dummy video driver; key events go through SDL's queue.
template <class Base>
class WithInputOver : public WithAssetToolsOver<Base>
{
protected:
    static constexpr std::uint64_t PollPeriod = 16666;

    static void PushKey(SDL_Keycode key, bool down) { ::Test::SendEvent(::Test::KeyEvent(key, down)); }
    // Drains SDL's queue and lets one poll period pass, so the tick dispatches what was queued
    // (and runs the delayed tasks that are due by then).
    void Dispatch()
    {
        m_collector->QueryInputEvents();
        this->m_clock->Advance(PollPeriod);
        this->m_frames->Tick();
    }
    // The clock at the given time since the start, then one tick.
    void TickAt(std::uint64_t microseconds)
    {
        this->m_clock->SetNow(microseconds);
        this->m_frames->Tick();
    }

    ::Test::Registered<Window::SWindowFactory> m_windows =
        ::Test::Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    ::Test::Registered<Window::SInputCollector> m_collector =
        ::Test::Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
};
using WithInput = WithInputOver<WithFakeRenderer>;
} // namespace UiTest
