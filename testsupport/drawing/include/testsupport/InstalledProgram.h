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
#include <utility>

namespace Test
{
template <class Environment>
class InstalledProgram
{
public:
    // The texts of the installation's settings files in content/config; an empty text leaves its
    // file out, and with it every key at its default.
    struct Settings
    {
        std::string config; // config.txt
        std::string user;   // user.txt, whose keys win
    };

    // config: the text of the installation's config.txt.
    explicit InstalledProgram(const std::string& config = {}) : InstalledProgram(Settings{config, {}}) {}

    // The environment is made from the arguments that follow the settings.
    template <class... Arguments>
    explicit InstalledProgram(const Settings& settings, Arguments&&... environmentArguments)
    {
        HeadlessRenderer::CopyDrawingContent(m_installation);
        m_installation.CopyInstalledContent("ui_icons");
        WriteUnlessEmpty("content/config/config.txt", settings.config);
        WriteUnlessEmpty("content/config/user.txt", settings.user);
        m_installation.Enter();
        m_services = std::make_unique<Environment>(std::forward<Arguments>(environmentArguments)...);
    }
    ~InstalledProgram() { m_services.reset(); }
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    FakeMessageLog& Log() { return *m_log; }
    const TempInstallation& Installation() const { return m_installation; }

    // Destroys the services now, in reverse order of their making, as the program ends; the
    // installation and the log stay for the test to read.
    void ReleaseServices() { m_services.reset(); }

    // The user interface as the renderer draws it over the drawable area; null when the renderer
    // gives no picture.
    static boost::intrusive_ptr<Tools::IPixelArray> InterfaceFrame()
    {
        using Kind = Vulkan::RenderedContentKind;
        return DrawableFrame({Kind::OverlayTriangles, Kind::OverlayLines, Kind::OverlayTexturedTriangles, Kind::OverlayText,
                              Kind::OverlayCursor});
    }

    // The same, written as build/screenshots/<deliverable>/<name>.png.
    static boost::intrusive_ptr<Tools::IPixelArray> InterfacePicture(const std::string& deliverable, const std::string& name)
    {
        return Saved(InterfaceFrame(), deliverable, name);
    }

    // Every content kind, the world under the user interface, as the window would show it.
    static boost::intrusive_ptr<Tools::IPixelArray> WholeFrame() { return DrawableFrame(EveryContentKind()); }

    // The same, written as build/screenshots/<deliverable>/<name>.png.
    static boost::intrusive_ptr<Tools::IPixelArray> WholePicture(const std::string& deliverable, const std::string& name)
    {
        return Saved(WholeFrame(), deliverable, name);
    }

private:
    static boost::intrusive_ptr<Tools::IPixelArray> DrawableFrame(const Vulkan::RenderedContentKinds& kinds)
    {
        const auto size = Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Read();
        return Vyko::Singleton<Vulkan::SPrism>::Instance()->RunOfflineFrame(size, kinds);
    }

    static boost::intrusive_ptr<Tools::IPixelArray> Saved(boost::intrusive_ptr<Tools::IPixelArray> pixels,
                                                          const std::string& deliverable, const std::string& name)
    {
        if (pixels)
        {
            HeadlessRenderer::SavePicture(*pixels, deliverable, name);
        }
        return pixels;
    }

    void WriteUnlessEmpty(const std::string& relative, const std::string& text) const
    {
        if (!text.empty())
        {
            m_installation.WriteFile(relative, text);
        }
    }

    Registered<Common::Log::SMessageLog, FakeMessageLog> m_log;
    TempInstallation m_installation;
    std::unique_ptr<Environment> m_services;
};
} // namespace Test
