/*
 * Behaviour of the journal fakes: each appends a fixed entry to the shared journal. The input and
 * renderer fakes also move the fake clock, and scripted failures read the classes' static
 * settings.
 */
#include "JournalServices.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/Singleton.h>

namespace HelmTest
{
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

Test::FakeTimeProvider& Clock()
{
    return *static_cast<Test::FakeTimeProvider*>(Vyko::Singleton<Common::STimeProvider>::Instance());
}

// Journals and ticks before deciding. With pollsBeforeQuit 2 it returns true, true and then false;
// a negative value is never decremented and never quits.
bool JournalUserInput::Update()
{
    Journal().push_back("user input");
    Clock().Advance(TickMicroseconds);
    if (pollsBeforeQuit == 0)
    {
        return false;
    }
    if (pollsBeforeQuit > 0)
    {
        --pollsBeforeQuit;
    }
    return true;
}

void JournalWindowManager::Update()
{
    Journal().push_back("window manager");
    // The pre-increment counts updates from 1, so a failingUpdate of 0 never matches.
    if (++m_updates == failingUpdate)
    {
        throw Common::ApplicationErrorException("window manager failed");
    }
}

void JournalPanel::SetMessage(const std::wstring& text, std::uint16_t line)
{
    Journal().push_back("debug panel line " + std::to_string(line) + ": " + std::string(text.begin(), text.end()));
}

void JournalSculptor::Activate()
{
    Journal().push_back("activate editor");
    if (failingActivation)
    {
        throw Common::ApplicationErrorException("editor failed");
    }
}

JournalPrism::~JournalPrism()
{
    // Runs before the members and the Journaled base are destroyed, so the studio is still held
    // and this entry comes before "release renderer".
    const bool orthographic = m_studio->Camera()->m_mode == Vulkan::ProjectionMode::Orthographic;
    Journal().push_back(orthographic ? "camera 0 orthographic" : "camera 0 perspective");
}

void JournalPrism::RunOnscreenFrame()
{
    Journal().push_back("renderer frame");
    Clock().Advance(frameMicroseconds);
}

const std::vector<std::string>& OneFrame()
{
    static const std::vector<std::string> frame = {
        "user input", "window manager", "cursor", "frame utility tick", "input events", "editor", "renderer frame"};
    return frame;
}
} // namespace HelmTest
