/*
 * Ties the editor's activation to an ActiveEditor's lifetime and routes the window's close request
 * through it. The constructor activates the editor and installs OnCloseRequest as the input
 * service's close action. Deactivate clears that action, and m_active makes it act once. The
 * destructor covers unwinding, where Deactivate never ran.
 */
#include "ActiveEditor.h"

#include "Built.h"
#include "Frame.h"
#include "Termination.h"

#include <bedrock/MessageLog.h>
#include <helm/UserInput.h>
#include <sculptor/Sculptor.h>
#include <toolbelt/Singleton.h>

#include <functional>
#include <utility>

namespace Core
{
namespace
{
// Without a registered input service nothing is installed or cleared.
void HandCloseRequestsTo(std::function<void()> action)
{
    if (Vyko::Singleton<SUserInput>::HasInstance())
    {
        Vyko::Singleton<SUserInput>::Instance()->SetCloseAction(std::move(action));
    }
}
} // namespace

void EndWithoutAnswer()
{
    if (Vyko::Singleton<Editor::SSculptor>::HasInstance())
    {
        Vyko::Singleton<Editor::SSculptor>::Instance()->EndWithoutAnswer();
    }
}

ActiveEditor::ActiveEditor()
{
    if (Built::Uses<Editor::SSculptor>(Built::Sculptor))
    {
        Vyko::Singleton<Editor::SSculptor>::Instance()->Activate();
        m_active = true;
        // The lambda holds this, so Deactivate clears it before the object can end.
        HandCloseRequestsTo([this] { OnCloseRequest(); });
    }
}

ActiveEditor::~ActiveEditor()
{
    // Still active: an error is on its way out, and no frame will run the question.
    if (m_active)
    {
        EndWithoutAnswer();
    }
    // Deactivate reaches the editor through Instance(), whose MissingInstance a destructor must
    // not let escape; it is only logged.
    try
    {
        Deactivate();
    }
    catch (const Vyko::MissingInstance& error)
    {
        if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
        {
            Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error("(VYKO) " + error.Message());
        }
    }
}

void ActiveEditor::Deactivate()
{
    if (!m_active)
    {
        return;
    }
    // Cleared first, so a later call or the destructor finds nothing left to do.
    m_active = false;
    HandCloseRequestsTo(nullptr);
    if (TerminationRequested())
    {
        EndWithoutAnswer();
    }
    Vyko::Singleton<Editor::SSculptor>::Instance()->Deactivate();
}

void ActiveEditor::OnCloseRequest()
{
    if (InsideModalLoop())
    {
        EndWithoutAnswer();
        return;
    }
    Deactivate();
}
} // namespace Core
