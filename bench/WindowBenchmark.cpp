// One titled window of 1,000 widgets of the kinds the editor's windows use (300 texts of 12
// characters, 250 panels, 200 icon buttons, 150 text buttons, 100 edit boxes) in the program's
// window, with the services as the host makes them. Each frame is timed in two parts on the main
// thread's own CPU clock, which leaves out the software rasteriser's threads: the user interface's
// pass (the window manager's and the cursor's Update: every primitive re-placed and shown) and the
// renderer's on-screen frame. Side by side: the frame without the window, with it, and a bare loop
// that places and shows as many renderer instances directly. The first frame after the window is
// made, which builds every mesh, is timed on its own. Goal: the pass for the window under 1 ms.
//
// Needs an X server: run it through scripts/xvfb.sh (see README.md).
#include "host/Environment.h"
#include "ThreadClock.h"

#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <flourish/Effects.h>
#include <portal/InputCollector.h>
#include <prism/Instance.h>
#include <prism/MeshBuilder.h>
#include <prism/Prism.h>
#include <prism/Renderable.h>
#include <testsupport/InstalledProgram.h>
#include <trellis/Cursor.h>
#include <trellis/EditBox.h>
#include <trellis/Panel.h>
#include <trellis/Text.h>
#include <trellis/TextButton.h>
#include <trellis/TitleBar.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using Vyko::Get;

// The two timed parts of a frame, in seconds of the main thread's CPU time.
struct FrameTimes
{
    double pass = 0.0;
    double renderer = 0.0;
};

// The host's frame with the given pass in place of the user interface's. The frame tick and the
// input query between the two (the latter keeps the X connection drained) are in neither part.
template <class Pass>
FrameTimes RunFrame(Pass&& pass)
{
    FrameTimes times;
    double start = Bench::ThreadSeconds();
    pass();
    times.pass = Bench::ThreadSeconds() - start;
    Get<Common::SFrameUtility>().Tick();
    Get<Window::SInputCollector>().QueryInputEvents();
    start = Bench::ThreadSeconds();
    Get<Vulkan::SPrism>().RunOnscreenFrame();
    times.renderer = Bench::ThreadSeconds() - start;
    return times;
}

void InterfacePass()
{
    Get<Ui::SWindowManager>().Update();
    Get<Ui::SCursor>().Update();
}

// Labels of twelve characters from a few dozen distinct ones, so that the glyph atlas holds them
// all.
std::wstring Label(std::size_t index)
{
    static const std::array<std::wstring, 10> words = {L"Gradients", L"Materials", L"Elevation", L"Rotations", L"Intensity",
                                                       L"Thickness", L"Positions", L"Particles", L"Animation", L"Direction"};
    const std::wstring number = std::to_wstring(10 + index % 90);
    return words[index % words.size()] + L" " + number;
}

const std::array<std::wstring, 6> buttonLabels = {L"Apply", L"Delete", L"Rename", L"Import", L"Export", L"Reload"};

constexpr std::array<std::pair<Tools::IconId, Tools::IconId>, 5> icons = {{
    {Tools::IconId::ArrowLeftDown, Tools::IconId::ArrowLeftUp},
    {Tools::IconId::ArrowUpDown, Tools::IconId::ArrowUpUp},
    {Tools::IconId::ArrowRightDown, Tools::IconId::ArrowRightUp},
    {Tools::IconId::ArrowDownDown, Tools::IconId::ArrowDownUp},
    {Tools::IconId::CheckBoxDown, Tools::IconId::CheckBoxUp},
}};

// The window's rows, each of twenty widgets as an editor's property sheet mixes them: T text,
// E edit box, I icon button, P panel, B text button. Fifty of them make the 1,000 widgets; the
// lower rows lie below the drawable area, where only the rasteriser drops them.
constexpr std::string_view RowPattern = "TEIITPTBPTIIPTBPPTEB";
constexpr unsigned short Rows = 50;
constexpr unsigned short RowHeight = 36;

// A slot's width and the widget's offset from the slot's top-left corner.
struct Slot
{
    unsigned short width;
    unsigned short down;
};

Slot SlotOf(char kind)
{
    switch (kind)
    {
    case 'T':
        return {168, 4};
    case 'E':
        return {84, 2};
    case 'I':
        return {36, 2};
    case 'P':
        return {44, 6};
    default:
        return {100, 2};
    }
}

// What the pass places: the shown leaves of the widget tree (one renderer instance each), and the
// rectangles they draw (a text draws one per visible glyph).
struct Primitives
{
    std::size_t instances = 0;
    std::size_t rectangles = 0;
};

void Count(Ui::IWidget& widget, Primitives& primitives)
{
    const auto children = widget.GetChildren();
    for (Ui::IWidget* child : children)
    {
        Count(*child, primitives);
    }
    if (!children.empty() || !widget.IsShown())
    {
        return;
    }
    ++primitives.instances;
    const auto* text = dynamic_cast<const Ui::IText*>(&widget);
    if (!text)
    {
        ++primitives.rectangles;
        return;
    }
    const std::wstring characters = text->GetText();
    primitives.rectangles += characters.size() - static_cast<std::size_t>(std::count(characters.begin(), characters.end(), L' '));
}

// The program's services with the window made but not yet shown; its first frame is the first
// benchmark's. The services' factories refuse a second call, so there is one for the whole run.
class Setting
{
public:
    Setting() : m_program("Window/Resolution = {1920,1080}\n")
    {
        auto& factory = Get<Ui::SUiFactory>();
        const Ui::Pixels drawable = Get<Common::SMessageTotem>().DrawableSize.Read();
        // In cells of the default 16 pixels: as wide as the drawable area, as tall as the rows.
        m_window = factory.CreateTitledWindow(
            {"Bench", {static_cast<unsigned short>(drawable.m_x / 16), Rows * RowHeight / 16 + 1}, {0, 0}, L"Properties", 0, 0});
        m_window->SetPosition({0, 0});
        const auto top = static_cast<unsigned short>(m_window->GetTitleBar()->GetSize().m_y + 4);
        std::size_t counts[128] = {};
        for (unsigned short row = 0; row < Rows; ++row)
        {
            unsigned short x = 4;
            for (const char kind : RowPattern)
            {
                const std::size_t i = counts[static_cast<unsigned char>(kind)]++;
                const auto widget = Make(kind, i);
                const Slot slot = SlotOf(kind);
                m_window->AddContent(widget);
                dynamic_cast<Ui::IRectangular&>(*widget).SetPosition({x, static_cast<unsigned short>(top + row * RowHeight + slot.down)});
                x += slot.width;
            }
        }
        Get<Ui::SWindowManager>().Show(m_window, 0);
        // The renderer's own first frames (pipelines, swap chain) belong to no window.
        for (int i = 0; i < 3; ++i)
        {
            RunFrame(InterfacePass);
        }
    }

    // The i-th widget of its kind.
    static boost::intrusive_ptr<Ui::IWidget> Make(char kind, std::size_t i)
    {
        auto& factory = Get<Ui::SUiFactory>();
        const std::string name = "Bench/" + std::string(1, kind) + std::to_string(i);
        switch (kind)
        {
        case 'T':
            return factory.CreateText({name, Label(i), Ui::TextSize::Large, 0});
        case 'E':
        {
            auto box = factory.CreateEditBox({name, {5, 2}, 8, Ui::AnyTextInput, 0});
            box->SetText(std::to_wstring(16 * (i + 1)));
            return box;
        }
        case 'I':
        {
            const auto [pressed, released] = icons[i % icons.size()];
            return factory.CreateButton({name, {2, 2}, pressed, released, Ui::ButtonKind::Push, 0, Window::Key::Other, {}}, {});
        }
        case 'P':
        {
            const Common::Rgb color{static_cast<std::uint8_t>(40 + i % 5 * 30), 90, static_cast<std::uint8_t>(160 - i % 5 * 20)};
            return factory.CreatePanel({name, {40, 24}, Ui::Color::Uniform(color), 0});
        }
        default:
            return factory.CreateTextButton({name, buttonLabels[i % buttonLabels.size()], {6, 2}, Ui::ButtonKind::Push, 0, 0});
        }
    }

    Ui::ITitledWindow& Window() { return *m_window; }

    // The window's first frame, timed; false when it has run already.
    bool RunFirstFrame(FrameTimes& times)
    {
        if (m_shownOnce)
        {
            return false;
        }
        m_shownOnce = true;
        times = RunFrame([this] {
            m_window->Show();
            InterfacePass();
        });
        Count(*m_window, m_primitives);
        return true;
    }

    // Shows the window, or hides it, after its first frame.
    void ShowWindow(bool shown)
    {
        FrameTimes ignored;
        RunFirstFrame(ignored);
        if (shown)
        {
            m_window->Show();
        }
        else
        {
            m_window->Hide();
        }
    }

    const Primitives& WindowPrimitives() const { return m_primitives; }

private:
    Test::InstalledProgram<Core::Environment> m_program;
    boost::intrusive_ptr<Ui::ITitledWindow> m_window;
    bool m_shownOnce = false;
    Primitives m_primitives;
};

Setting& TheSetting()
{
    static Setting setting;
    return setting;
}

// Frames until the state has its iterations; the iteration time is the whole frame, and the two
// parts are reported per frame in microseconds.
template <class Pass>
void TimeFrames(benchmark::State& state, Pass&& pass)
{
    // One frame untimed: what the last change to the scene costs once is not the steady state.
    RunFrame(pass);
    FrameTimes sum;
    for (auto _ : state)
    {
        const FrameTimes times = RunFrame(pass);
        state.SetIterationTime(times.pass + times.renderer);
        sum.pass += times.pass;
        sum.renderer += times.renderer;
    }
    state.counters["pass_us"] = benchmark::Counter(sum.pass * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["renderer_us"] = benchmark::Counter(sum.renderer * 1e6, benchmark::Counter::kAvgIterations);
}

// The window's first showing and the renderer frame after it: every mesh built, every glyph laid
// out.
void FirstFrameOfTheWindow(benchmark::State& state)
{
    Setting& setting = TheSetting();
    for (auto _ : state)
    {
        FrameTimes times;
        if (!setting.RunFirstFrame(times))
        {
            state.SkipWithError("the window's first frame has run already");
            break;
        }
        state.SetIterationTime(times.pass + times.renderer);
        state.counters["pass_us"] = times.pass * 1e6;
        state.counters["renderer_us"] = times.renderer * 1e6;
    }
    state.counters["instances"] = static_cast<double>(setting.WindowPrimitives().instances);
    state.counters["rectangles"] = static_cast<double>(setting.WindowPrimitives().rectangles);
    Test::InstalledProgram<Core::Environment>::InterfacePicture("trellis", "window_benchmark");
}

// Argument 1: the window shown; 0: hidden, which leaves the services' own pass.
void InterfaceFrames(benchmark::State& state)
{
    TheSetting().ShowWindow(state.range(0) != 0);
    TimeFrames(state, InterfacePass);
}

// As many instances as the window's pass places, of one small quad, placed and shown directly as
// the widgets do it, with the window hidden.
void BareInstanceFrames(benchmark::State& state)
{
    Setting& setting = TheSetting();
    setting.ShowWindow(false);

    const Ui::Pixels drawable = Get<Common::SMessageTotem>().DrawableSize.Read();
    constexpr auto kind = Vulkan::RenderedContentKind::OverlayTriangles;
    auto& renderer = Get<Vulkan::SPrism>();
    Vulkan::IRenderable* renderable = renderer.GetOrCreateRenderable("Bench/Bare", kind);
    std::vector<Vulkan::Vertex> vertices(4);
    const float right = 2.0f * 24 / drawable.m_x;
    const float bottom = 2.0f * 16 / drawable.m_y;
    const std::array<std::pair<float, float>, 4> corners = {{{0.0f, 0.0f}, {right, 0.0f}, {right, bottom}, {0.0f, bottom}}};
    for (std::size_t i = 0; i < 4; ++i)
    {
        vertices[i].position = {corners[i].first, corners[i].second, 0.0f, 1.0f};
        vertices[i].color = {0.2f, 0.4f, 0.6f, 1.0f};
        vertices[i].normal = {0.0f, 0.0f, 1.0f, 1.0f};
        Get<Sfx::SEffects>().SetEffect(Sfx::EffectKind::NoLight, 1, vertices[i].effects);
    }
    renderable->GetMeshBuilder(true)->SetVertices(vertices);
    renderable->GetMeshBuilder(false)->SetTriangles({{0, 1, 3}, {1, 2, 3}});

    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> instances;
    for (std::size_t i = 0; i < setting.WindowPrimitives().instances; ++i)
    {
        instances.push_back(renderable->CreateInstance("Bench/Bare"));
    }
    const auto place = [&instances, drawable] {
        std::size_t index = 0;
        for (const auto& instance : instances)
        {
            if (!instance->IsVisible())
            {
                instance->Show();
            }
            const float x = 2.0f * static_cast<float>(index % 64 * 30) / drawable.m_x - 1.0f;
            const float y = 2.0f * static_cast<float>(index / 64 * 20) / drawable.m_y - 1.0f;
            auto& transformer = instance->GetTransformer();
            transformer.SetOp({Vulkan::TransformOpKind::Translate, x, y, 0.0f}, transformer.TranslateIndex());
            ++index;
        }
    };
    TimeFrames(state, place);
    state.counters["instances"] = static_cast<double>(instances.size());
    // The renderable stays: the frame in flight may still draw its mesh.
    for (const auto& instance : instances)
    {
        instance->Hide();
    }
}
} // namespace

BENCHMARK(FirstFrameOfTheWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InterfaceFrames)->ArgName("window")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BareInstanceFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);
