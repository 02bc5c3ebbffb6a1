#pragma once
// The renderer's headless engine registered as the renderer service, for tests that draw: a
// temporary installation with the compiled shaders, palettes and interface font, the services the
// engine and its content kinds need (message log, configuration, message totem, a clock the test
// sets, runtime unique ids, the effects codec, the asset tools), and the engine made last, so it
// goes first. Pictures come from RunOfflineFrame and are written under build/screenshots/.
// Header code: the test links prism (or its internals), artkit and flourish itself. One per
// process, since the renderer's factory refuses a second call.
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <flourish/Effects.h>
#include <prism/HeadlessPrism.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Test
{
// Every kind the renderer draws, world and interface alike: what the screen shows. The kinds are
// numbered from 0 up to Null, under which only what has no content context is filed.
inline const Vulkan::RenderedContentKinds& EveryContentKind()
{
    static const Vulkan::RenderedContentKinds kinds = [] {
        Vulkan::RenderedContentKinds all;
        for (std::uint32_t kind = 0; kind < static_cast<std::uint32_t>(Vulkan::RenderedContentKind::Null); ++kind)
        {
            all.insert(static_cast<Vulkan::RenderedContentKind>(kind));
        }
        return all;
    }();
    return kinds;
}

class HeadlessRenderer
{
public:
    Vulkan::SPrism& Renderer() { return *m_renderer; }
    TempInstallation& Installation() { return m_installation; }
    FakeMessageLog& Log() { return *m_log; }
    FakeConfigFile& Config() { return *m_config; }
    Common::SMessageTotem& Totem() { return *m_totem; }
    FakeTimeProvider& Time() { return *m_time; }
    Sfx::SEffects& Effects() { return *m_effects; }
    Tools::Content::STools& AssetTools() { return *m_tools; }

    // One offline frame of the kinds, written as build/screenshots/<deliverable>/<name>.png.
    boost::intrusive_ptr<Tools::IPixelArray> Picture(unsigned short width, unsigned short height, const Vulkan::RenderedContentKinds& kinds,
                                                     const std::string& deliverable, const std::string& name)
    {
        auto pixels = m_renderer->RunOfflineFrame({width, height}, kinds);
        if (pixels)
        {
            SavePicture(*pixels, deliverable, name);
        }
        return pixels;
    }

    static void SavePicture(const Tools::IPixelArray& pixels, const std::string& deliverable, const std::string& name)
    {
        const auto folder = BuildFolder() / "screenshots" / deliverable;
        std::filesystem::create_directories(folder);
        pixels.SaveAsPng((folder / (name + ".png")).string());
    }

    // The asset tools open the interface font of the current folder's installation; the content
    // kinds read the shaders and the default palette from it.
    static void CopyDrawingContent(const TempInstallation& installation)
    {
        installation.CopyInstalledContent("shaders/compiled");
        installation.CopyInstalledContent("palettes");
        installation.CopyInstalledContent("fonts");
    }

private:
    static Tools::Content::STools* StartTools(TempInstallation& installation)
    {
        CopyDrawingContent(installation);
        installation.Enter();
        return Tools::ManufactureArtkit();
    }

    Registered<Common::Log::SMessageLog, FakeMessageLog> m_log;
    TempInstallation m_installation;
    Registered<Common::Config::SConfigFile, FakeConfigFile> m_config;
    Registered<Common::SMessageTotem> m_totem;
    Registered<Common::STimeProvider, FakeTimeProvider> m_time;
    Registered<Common::Unique::SRuntimeUniqueId, FakeRuntimeUniqueId> m_ids;
    Registered<Sfx::SEffects> m_effects = Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    Registered<Tools::Content::STools> m_tools = Registered<Tools::Content::STools>::Adopt(StartTools(m_installation));
    Registered<Vulkan::SPrism> m_renderer = Registered<Vulkan::SPrism>::Adopt(Vulkan::ManufactureHeadlessPrism());
};
} // namespace Test
