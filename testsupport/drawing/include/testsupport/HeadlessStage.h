#pragma once
// The program's windows and world drawn for real without a display, for the pictures and checks
// that need no input (the look of windows and dialogs, highlights, camera angles, sprites). The
// renderer's headless engine is registered as the renderer, among the services the user interface
// and the editor reach, made by their own factories in the host's order: real configuration, frame
// utility and message totem, runtime ids, asset tools with the interface font and icons, window
// factory and input collector (on SDL's dummy video driver, which the test run selects for tests
// without a display), effects codec, the primitives stand-in, UI factory, cursor and window
// manager. The clock is a Test::FakeTimeProvider the test moves, and the pointer moves by SDL motion
// (MovePointer) as on a display; the installation is a throw-away one holding the shaders the build
// compiled (the test depends on the compiled_shaders target).
//
// A test shows its windows through the window manager, as the program does, and Draw runs a frame
// of the user interface, reads every content kind back at the drawable size and writes the
// picture to build/screenshots/<deliverable>/<name>.png for people to look at. Its tests run on
// lavapipe with the validation layer on (VULKAN_VALIDATION).
//
// Header code: the test links bedrock, portal, artkit, prism, flourish, primitives and trellis (a
// library or its internals archive, whichever it uses). One stage per process, since the factories
// refuse a second call: one picture scenario per test case.
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <flourish/Effects.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/HeadlessPrism.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Registered.h>
#include <testsupport/SdlEvents.h>
#include <testsupport/TempInstallation.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Test
{
class HeadlessStage : public ::testing::Test
{
public:
    // What the render pass clears to, where nothing is drawn.
    static constexpr Tools::Color ClearColor{170, 124, 124, 255};

protected:
    // Pictures go to build/screenshots/<deliverable>/; the drawable area is width × height.
    explicit HeadlessStage(std::string deliverable, unsigned short width = 400, unsigned short height = 300)
        : m_deliverable(std::move(deliverable)), m_sized(PublishDrawableSize(width, height))
    {
        // The cursor shows itself when made; nothing here moves it, so it would only cover a corner.
        m_cursor->Hide();
    }

    // The user interface's pass of the host's frame (the window manager shows its windows again,
    // back to front), a tick, and every content kind drawn at the drawable size; the picture is
    // kept until the next Draw and, when named, written for people to look at.
    const Tools::IPixelArray& Draw(const std::string& name = "")
    {
        m_windows->Update();
        m_frames->Tick();
        m_picture = m_renderer->RunOfflineFrame(Totem().DrawableSize.Read(), EveryContentKind());
        if (!m_picture)
        {
            throw std::runtime_error("The renderer drew no picture.");
        }
        if (!name.empty())
        {
            HeadlessRenderer::SavePicture(*m_picture, m_deliverable, name);
        }
        return *m_picture;
    }

    // The pointer to (x, y) of the drawable area, as a user's mouse moves it: SDL motion taken
    // from SDL's queue by the input collector, which hands motion on at once. The cursor's image
    // shows itself when moved; the stage hides it again, so pictures stay clear of it.
    void MovePointer(int x, int y)
    {
        SendEvent(MouseMotionEvent(x, y));
        m_collector->QueryInputEvents();
        m_cursor->Hide();
    }

    // Whether the picture shows the icon's file at its own size, untinted, with its top-left corner
    // at the point.
    ::testing::AssertionResult ShowsIcon(const Tools::IPixelArray& picture, Tools::IconId id, const Ui::Pixels& at,
                                         IconMatch match = IconMatch::Neighbourhood) const
    {
        return ::Test::ShowsIcon(picture, *m_tools, m_installation.Root(), id, at.m_x, at.m_y, match);
    }

    // Published as the renderer publishes it: written, then committed by the next tick.
    void SetDrawableSize(unsigned short width, unsigned short height)
    {
        Totem().DrawableSize.Write({width, height});
        m_frames->Tick();
    }

    FakeMessageLog& Log() { return *m_log; }
    const TempInstallation& Installation() const { return m_installation; }
    Common::Config::SConfigFile& Config() { return *m_config; }
    Common::SFrameUtility& Frames() { return *m_frames; }
    Common::SMessageTotem& Totem() { return *Vyko::Singleton<Common::SMessageTotem>::Instance(); }
    FakeTimeProvider& Time() { return *m_clock; }
    Tools::Content::STools& AssetTools() { return *m_tools; }
    Window::SInputCollector& Collector() { return *m_collector; }
    Vulkan::SPrism& Renderer() { return *m_renderer; }
    Ui::SUiFactory& Factory() { return *m_uiFactory; }
    Ui::SCursor& Cursor() { return *m_cursor; }
    Ui::SWindowManager& Windows() { return *m_windows; }

private:
    // The configuration, the asset tools and the renderer read the installation they find current.
    class EnteredInstallation : public TempInstallation
    {
    public:
        EnteredInstallation()
        {
            HeadlessRenderer::CopyDrawingContent(*this);
            CopyInstalledContent("ui_icons");
            Enter();
        }
    };

    // As the host's construction ticks once between the renderer and the user interface, so the
    // widgets find the drawable size that the headless engine, having no window, leaves unset.
    bool PublishDrawableSize(unsigned short width, unsigned short height)
    {
        SetDrawableSize(width, height);
        return true;
    }

    std::string m_deliverable;
    Registered<Common::Log::SMessageLog, FakeMessageLog> m_log;
    EnteredInstallation m_installation;
    Registered<Common::SFrameUtility> m_frames = Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    Registered<Common::Config::SConfigFile> m_config =
        Registered<Common::Config::SConfigFile>::Adopt(Common::ManufactureConfigFile());
    Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    Registered<Common::STimeProvider, FakeTimeProvider> m_clock;
    Registered<Tools::Content::STools> m_tools = Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
    Registered<Window::SWindowFactory> m_windowFactory =
        Registered<Window::SWindowFactory>::Adopt(Window::ManufactureWindowFactory());
    Registered<Window::SInputCollector> m_collector =
        Registered<Window::SInputCollector>::Adopt(Window::ManufactureInputCollector());
    Registered<Vulkan::SPrism> m_renderer = Registered<Vulkan::SPrism>::Adopt(Vulkan::ManufactureHeadlessPrism());
    Registered<Sfx::SEffects> m_effects = Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    bool m_sized;
    Registered<Primitives::SPrimitivesFactory> m_primitives =
        Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    Registered<Ui::SUiFactory> m_uiFactory = Registered<Ui::SUiFactory>::Adopt(Ui::ManufactureUiWidgetFactory());
    Registered<Ui::SCursor> m_cursor = Registered<Ui::SCursor>::Adopt(Ui::ManufactureCursor());
    Registered<Ui::SWindowManager> m_windows = Registered<Ui::SWindowManager>::Adopt(Ui::ManufactureWindowManager());
    // Released first: the picture is the renderer's.
    boost::intrusive_ptr<Tools::IPixelArray> m_picture;
};
} // namespace Test
