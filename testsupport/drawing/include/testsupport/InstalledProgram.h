#pragma once
// The program's services as its host makes them (the Environment type given), in a temporary
// installation that holds what the user interface draws with (shaders, palettes, font, icons), with
// a fake message log that outlives them all. Header code: the test or benchmark links the host and
// the libraries it makes. One per process, since the services' factories refuse a second call.
#include <testsupport/FakeMessageLog.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <bedrock/MessageTotem.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <memory>
#include <string>

namespace Test
{
template <class Environment>
class InstalledProgram
{
public:
    // config: the text of the installation's config.txt; empty leaves every key at its default.
    explicit InstalledProgram(const std::string& config = {})
    {
        HeadlessRenderer::CopyDrawingContent(m_installation);
        m_installation.CopyInstalledContent("ui_icons");
        if (!config.empty())
        {
            m_installation.WriteFile("content/config/config.txt", config);
        }
        m_installation.Enter();
        m_services = std::make_unique<Environment>();
    }
    ~InstalledProgram() { m_services.reset(); }
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    FakeMessageLog& Log() { return *m_log; }

    // The user interface as the renderer draws it over the drawable area; null when the renderer
    // gives no picture.
    static boost::intrusive_ptr<Tools::IPixelArray> InterfaceFrame()
    {
        using Kind = Vulkan::RenderedContentKind;
        const auto size = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
        return Vyko::Singleton<Vulkan::SPrism>::Instance()->RunOfflineFrame(
            size, {Kind::OverlayTriangles, Kind::OverlayLines, Kind::OverlayTexturedTriangles, Kind::OverlayText,
                   Kind::OverlayCursor});
    }

    // The same, written as build/screenshots/<deliverable>/<name>.png.
    static boost::intrusive_ptr<Tools::IPixelArray> InterfacePicture(const std::string& deliverable, const std::string& name)
    {
        auto pixels = InterfaceFrame();
        if (pixels)
        {
            HeadlessRenderer::SavePicture(*pixels, deliverable, name);
        }
        return pixels;
    }

private:
    Registered<Common::Log::SMessageLog, FakeMessageLog> m_log;
    TempInstallation m_installation;
    std::unique_ptr<Environment> m_services;
};
} // namespace Test
