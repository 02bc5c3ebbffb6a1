#include "ActiveEditor.h"

#include "Built.h"
#include "Termination.h"

#include <bedrock/MessageLog.h>
#include <sculptor/Sculptor.h>
#include <toolbelt/Singleton.h>

namespace Core
{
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
    }
}

ActiveEditor::~ActiveEditor()
{
    // Still active: an error is on its way out, and no frame will run the question.
    if (m_active)
    {
        EndWithoutAnswer();
    }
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
    m_active = false;
    if (TerminationRequested())
    {
        EndWithoutAnswer();
    }
    Vyko::Singleton<Editor::SSculptor>::Instance()->Deactivate();
}
} // namespace Core
