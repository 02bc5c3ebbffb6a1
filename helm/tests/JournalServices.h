/*
 * Each fake inherits Journaled privately. Its destructor runs after the fake's own destructor body
 * and its members, so "release <name>" is the last entry each service writes; the renderer uses
 * this to write its camera entry just before. Calls that the host tests do not check return null,
 * empty or default values. The static settings are inline class members, so they keep whatever
 * value a test last gave them for the rest of the process.
 */
#pragma once
// Fakes of every service the host's run and frame touch. Each notes in one journal what it was
// asked to do and when it is released, so tests can check the order across services. Scripted
// through static settings, because environment rows make the instances.
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <artkit/PixelArray.h>
#include <bedrock/MessageLog.h>
#include <helm/UserInput.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <sculptor/Sculptor.h>
#include <testsupport/FakeStudio.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/FakeUserInterface.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace HelmTest
{
// One list shared by every fake, filled in the order the calls happen.
std::vector<std::string>& Journal();
// The fake clock, which the input tick and the renderer's frame move on.
Test::FakeTimeProvider& Clock();

// Notes its release in the journal.
class Journaled
{
public:
    explicit Journaled(std::string name) : m_name(std::move(name)) {}
    // Because base destructors run last, this entry follows anything the derived fake writes while
    // it is destroyed.
    ~Journaled() { Journal().push_back("release " + m_name); }

private:
    std::string m_name;
};

// Returning false from Update is the quit signal the tests script; every binding call is accepted
// and ignored.
class JournalUserInput final : public Core::SUserInput, private Journaled
{
public:
    // The input tick takes time too; the frame rate must not count it.
    static constexpr std::uint64_t TickMicroseconds = 5'000;
    // Polls that go by before one returns false; negative: never.
    static inline int pollsBeforeQuit = -1;

    JournalUserInput() : Journaled("user input") {}
    bool Update() override;
    void BindKey(Core::InputAction, Window::Key, std::set<Window::Mode>) override {}
    void BindCursor(Core::InputAction, std::set<Window::Mode>) override {}
    void Unbind(Core::InputAction) override {}
    void PostAction(unsigned int) override {}
    void SetCloseAction(std::function<void()>) override {}
};

// Journals updates, the release of closed windows and the hand-over of the frame function; the
// function itself is neither kept nor called.
class JournalWindowManager final : public ::Test::FakeWindowManager, private Journaled
{
public:
    // The update of that frame (counted from 1) throws an application error; 0: none does.
    static inline int failingUpdate = 0;

    JournalWindowManager() : Journaled("window manager") {}
    void Update() override;
    void ReleaseClosed() override { Journal().push_back("release closed windows"); }
    void SetFrameFunction(const std::function<bool()>&) override { Journal().push_back("frame function handed over"); }

private:
    // Counted per instance from 0, so each new environment counts frames from 1 again.
    int m_updates = 0;
};

class JournalCursor final : public ::Test::FakeCursor, private Journaled
{
public:
    JournalCursor() : Journaled("cursor") {}
    void Update() override { Journal().push_back("cursor"); }
};

// The debug panel the UI factory hands out: its id is fixed at 1 and every message goes to the
// journal with its line number.
class JournalPanel final : public ::Test::NeutralWidget<Ui::IDebugPanel>
{
public:
    std::uint64_t GetId() const override { return 1; }
    void SetMessage(const std::wstring& text, std::uint16_t line) override;
};

class JournalUiFactory final : public ::Test::FakeUiFactory, private Journaled
{
public:
    JournalUiFactory() : Journaled("ui factory") {}
    // Returns the same panel on each call, so all debug lines reach one journaling panel.
    boost::intrusive_ptr<Ui::IDebugPanel> GetDebugPanel() override { return m_journalPanel; }

private:
    boost::intrusive_ptr<JournalPanel> m_journalPanel{new JournalPanel()};
};

// Only Tick is journaled. Reactors are null and Schedule returns 0 without keeping the task, so no
// frame task ever runs.
class JournalFrameUtility final : public Common::SFrameUtility, private Journaled
{
public:
    JournalFrameUtility() : Journaled("frame utility") {}
    boost::intrusive_ptr<Common::IFrameReactor> CreateReactor(std::uint64_t) override { return nullptr; }
    std::uint64_t Schedule(Common::FrameTaskFunction, std::uint64_t, std::uint64_t) override { return 0; }
    void Cancel(std::uint64_t) override {}
    void Tick() override { Journal().push_back("frame utility tick"); }
};

// Only QueryInputEvents is journaled; every reactor factory returns null and the modal calls
// report 0.
class JournalInputCollector final : public Window::SInputCollector, private Journaled
{
public:
    JournalInputCollector() : Journaled("input collector") {}
    void QueryInputEvents() override { Journal().push_back("input events"); }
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
    Window::ModeSet GetActiveModes() const override { return {}; }
};

// Journals activation, the update each frame, deactivation and ending without an answer, the
// editor calls the host tests check in order.
class JournalSculptor final : public Editor::SSculptor, private Journaled
{
public:
    // When set, Activate throws after writing its entry; it is read on every activation.
    static inline bool failingActivation = false;

    JournalSculptor() : Journaled("editor") {}
    void Activate() override;
    void Update() override { Journal().push_back("editor"); }
    void Deactivate() override { Journal().push_back("deactivate editor"); }
    void SelfTest() override {}
    void OpenDocument(const Vyko::SharedPath&) override {}
    void EndWithoutAnswer() override { Journal().push_back("end editor without answer"); }
};

// Each drawn frame takes the time the test sets. Notes, as it goes, how the current camera projects.
class JournalPrism final : public Vulkan::SPrism, private Journaled
{
public:
    // With the 5000 µs input tick, one frame in the order OneFrame lists moves the clock by 6000
    // µs at this default.
    static inline std::uint64_t frameMicroseconds = 1'000;

    JournalPrism() : Journaled("renderer") {}
    ~JournalPrism() override;
    void RunOnscreenFrame() override;
    boost::intrusive_ptr<Tools::IPixelArray> RunOfflineFrame(Vyko::two_dimensional_coordinate<unsigned short>,
                                                             const Vulkan::RenderedContentKinds&) override
    {
        return nullptr;
    }
    Window::IWindow* GetWindow() override { return nullptr; }
    // Hands out the owned fake studio, whose camera mode the destructor reads later.
    Vulkan::IStudio* GetStudio() override { return m_studio.get(); }
    Vulkan::IRenderable* GetOrCreateRenderable(const std::string&, Vulkan::RenderedContentKind) override
    {
        return nullptr;
    }
    Vulkan::IRenderable* FindRenderable(const std::string&, Vulkan::RenderedContentKind) override { return nullptr; }
    void RemoveRenderable(const std::string&, Vulkan::RenderedContentKind) override {}
    Vulkan::IUnitTests* GetUnitTests() override { return nullptr; }

private:
    // Held for the prism's whole life, so whatever mode its camera ends in is the one noted on
    // release.
    boost::intrusive_ptr<Test::FakeStudio> m_studio{new Test::FakeStudio()};
};

// Only Save is journaled. Reads return empty maps, Load reports success and the getters hand back
// the caller's default, so every setting reads as its default.
class JournalConfigFile final : public Common::Config::SConfigFile, private Journaled
{
public:
    JournalConfigFile() : Journaled("configuration") {}
    Common::Config::ValueMap Parse(const std::string&, const std::string&) override { return {}; }
    Common::Config::ValueMap ReadFile(Vyko::SharedPath) override { return {}; }
    Common::Config::ValueMap ReadFile(const std::string&) override { return {}; }
    bool Load(const std::string&) override { return true; }
    void Save() override { Journal().push_back("save configuration"); }
    void WriteFile(const Common::Config::ValueMap&, const Vyko::SharedPath&) override {}
    void WriteFile(const Common::Config::ValueMap&, const std::string&) override {}
    std::string ToText(const Common::Config::ValueMap&) override { return {}; }
    std::string GetOrAdd(const std::string&, const std::string& defaultText) override { return defaultText; }
    boost::optional<std::string> Find(const std::string&) override { return boost::none; }
    void Set(const std::string&, const std::string&) override {}
    void SetInt(const std::string&, std::int32_t) override {}
    std::int32_t GetOrAddInt(const std::string&, std::int32_t defaultValue) override { return defaultValue; }
};

// Errors go to the journal, so tests see what happened before they were logged.
class JournalMessageLog final : public Common::Log::SMessageLog
{
public:
    // The "error: " prefix tells log entries apart from service entries; warnings and messages are
    // dropped.
    void Error(const std::string& text) override { Journal().push_back("error: " + text); }
    void Warning(const std::string&) override {}
    void Message(const std::string&) override {}
    void SetLogFile(const std::string&) override {}
    void SetEcho(bool) override {}
    void Record(const std::string&) override {}
    void ClearRecords() override {}
};

// The services of one frame, in the order the frame asks them.
const std::vector<std::string>& OneFrame();
} // namespace HelmTest
