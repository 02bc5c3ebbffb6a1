#include "Frame.h"

#include <bedrock/FrameUtility.h>
#include <helm/UserInput.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <sculptor/Sculptor.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;

// What the services of one frame were asked to do, in order.
std::vector<std::string> journal;

// The input tick takes its time too; the frame rate must not count it.
constexpr std::uint64_t InputTickMicroseconds = 5'000;

::Test::FakeTimeProvider* Clock()
{
    return static_cast<::Test::FakeTimeProvider*>(Vyko::Singleton<Common::STimeProvider>::Instance());
}

class JournalUserInput final : public Core::SUserInput
{
public:
    bool Update() override
    {
        journal.push_back("user input");
        Clock()->Advance(InputTickMicroseconds);
        return m_running;
    }
    void BindKey(Core::InputAction, Window::Key, std::set<Window::Mode>) override {}
    void BindCursor(Core::InputAction, std::set<Window::Mode>) override {}
    void Unbind(Core::InputAction) override {}
    void PostAction(unsigned int) override {}

    bool m_running = true;
};

class JournalWindowManager final : public Ui::SWindowManager
{
public:
    void Show(const boost::intrusive_ptr<Ui::IWidget>&, std::uint8_t) override {}
    bool HasWindow(std::uint64_t) const override { return false; }
    void Update() override { journal.push_back("window manager"); }
    void ReleaseClosed() override { journal.push_back("release closed windows"); }
    void SetFrameFunction(const std::function<bool()>&) override {}
};

class JournalCursor final : public Ui::SCursor
{
public:
    void Update() override { journal.push_back("cursor"); }
    Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const override { return {}; }
};

class JournalPanel final : public Ui::IDebugPanel
{
public:
    void Show() override {}
    void Hide() override {}
    bool IsShown() const override { return false; }
    std::uint64_t GetId() const override { return 1; }
    Vyko::two_dimensional_coordinate<unsigned short> GetSize() const override { return {}; }
    void SetPosition(const Vyko::two_dimensional_coordinate<unsigned short>&) override {}
    void SetMessage(const std::wstring& text, std::uint16_t line) override
    {
        journal.push_back("debug panel line " + std::to_string(line) + ": " + std::string(text.begin(), text.end()));
    }
};

class JournalUiFactory final : public Ui::SUiFactory
{
public:
    boost::intrusive_ptr<Ui::IDebugPanel> GetDebugPanel() override { return m_panel; }

    boost::intrusive_ptr<JournalPanel> m_panel{new JournalPanel()};
};

class JournalFrameUtility final : public Common::SFrameUtility
{
public:
    boost::intrusive_ptr<Common::IFrameReactor> CreateReactor(std::uint64_t) override { return nullptr; }
    std::uint64_t Schedule(Common::FrameTaskFunction, std::uint64_t, std::uint64_t) override { return 0; }
    void Cancel(std::uint64_t) override {}
    void Tick() override { journal.push_back("frame utility tick"); }
};

class JournalInputCollector final : public Window::SInputCollector
{
public:
    void QueryInputEvents() override { journal.push_back("input events"); }
    boost::intrusive_ptr<Window::IWindowReactor> CreateWindowReactor(Window::WindowEvent) override { return nullptr; }
    boost::intrusive_ptr<Window::IKeyReactor> CreateKeyReactor(Window::Key, Window::InputPriority) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Window::IButtonReactor> CreateButtonReactor(Window::Button, Window::InputPriority) override
    {
        return nullptr;
    }
    boost::intrusive_ptr<Window::ITextReactor> CreateTextReactor() override { return nullptr; }
    boost::intrusive_ptr<Window::ICursorTracer> CreateCursorTracer(Window::InputPriority) override { return nullptr; }
    boost::intrusive_ptr<Window::IModeReactor> CreateModeReactor(Window::Mode) override { return nullptr; }
    std::uint8_t PushModal() override { return 0; }
    std::uint8_t PopModal() override { return 0; }
    void RemoveReactor(std::int64_t) override {}
    void StartTextInput() override {}
    void StopTextInput() override {}
};

class JournalSculptor final : public Editor::SSculptor
{
public:
    void Activate() override {}
    void Update() override { journal.push_back("editor"); }
    void Deactivate() override {}
};

// Each drawn frame takes the time the test sets.
class JournalPrism final : public Vulkan::SPrism
{
public:
    void RunOnscreenFrame() override
    {
        journal.push_back("renderer frame");
        Clock()->Advance(m_frameMicroseconds);
    }
    Vulkan::IStudio* GetStudio() override { return nullptr; }
    Vulkan::IRenderable* GetOrCreateRenderable(const std::string&, Vulkan::RenderedContentKind) override
    {
        return nullptr;
    }
    Vulkan::IRenderable* FindRenderable(const std::string&, Vulkan::RenderedContentKind) override { return nullptr; }

    std::uint64_t m_frameMicroseconds = 1'000;
};

const std::vector<std::string> oneFrame = {"user input",         "window manager", "cursor",
                                           "frame utility tick", "input events",   "editor",
                                           "renderer frame"};

class Frame : public testing::Test
{
protected:
    Frame() { journal.clear(); }

    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> time;
    ::Test::Registered<Core::SUserInput, JournalUserInput> userInput;
    ::Test::Registered<Ui::SWindowManager, JournalWindowManager> windowManager;
    ::Test::Registered<Ui::SCursor, JournalCursor> cursor;
    ::Test::Registered<Ui::SUiFactory, JournalUiFactory> uiFactory;
    ::Test::Registered<Common::SFrameUtility, JournalFrameUtility> frameUtility;
    ::Test::Registered<Window::SInputCollector, JournalInputCollector> inputCollector;
    ::Test::Registered<Editor::SSculptor, JournalSculptor> sculptor;
    ::Test::Registered<Vulkan::SPrism, JournalPrism> prism;
    Core::FrameState state;
};

TEST_F(Frame, OneFrameAsksEveryServiceInTurn)
{
    EXPECT_TRUE(Core::RunFrame(state));

    EXPECT_EQ(journal, oneFrame);
    EXPECT_EQ(state.frames, 1u);
    EXPECT_EQ(state.measuredMicroseconds, 1'000u);
}

TEST_F(Frame, QuitFromTheInputTickEndsTheFrameThere)
{
    userInput->m_running = false;

    EXPECT_FALSE(Core::RunFrame(state));

    EXPECT_THAT(journal, ElementsAre("user input"));
    EXPECT_EQ(state.frames, 0u);
    EXPECT_EQ(state.measuredMicroseconds, 0u);
}

struct FrameRate
{
    const char* label;
    std::uint64_t frameMicroseconds;
    int framesToReport;
    const char* report;
};

void PrintTo(const FrameRate& rate, std::ostream* stream)
{
    *stream << rate.label;
}

class FrameRateReport : public Frame, public testing::WithParamInterface<FrameRate>
{
};

TEST_P(FrameRateReport, RateIsReportedOnceASecondOfFrameTimeHasPassedAndThenClosedWindowsGo)
{
    prism->m_frameMicroseconds = GetParam().frameMicroseconds;
    for (int frame = 1; frame < GetParam().framesToReport; ++frame)
    {
        journal.clear();
        ASSERT_TRUE(Core::RunFrame(state));
        ASSERT_EQ(journal, oneFrame) << "frame " << frame;
    }
    journal.clear();

    EXPECT_TRUE(Core::RunFrame(state));

    auto reportingFrame = oneFrame;
    reportingFrame.push_back(std::string("debug panel line 0: ") + GetParam().report);
    reportingFrame.push_back("release closed windows");
    EXPECT_EQ(journal, reportingFrame);
    EXPECT_EQ(state.frames, 0u);
    EXPECT_EQ(state.measuredMicroseconds, 0u);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameRateReport,
                         testing::Values(FrameRate{"OneMillisecond", 1'000, 1'000, "Frame rate: 1000 fps"},
                                         FrameRate{"SixtyPerSecond", 16'667, 60, "Frame rate: 59 fps"},
                                         FrameRate{"TwoAndAHalfSeconds", 2'500'000, 1, "Frame rate: 0 fps"}),
                         [](const testing::TestParamInfo<FrameRate>& info) { return info.param.label; });
} // namespace
