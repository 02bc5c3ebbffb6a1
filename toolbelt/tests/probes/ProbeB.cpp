/*
 * Library B's side: finds, through its own Singleton, what library A registered.
 */
#include "Probe.h"

#include <toolbelt/Singleton.h>

int ProbeB_FindValue()
{
    return Vyko::Singleton<Probe::IProbeService>::Instance()->Value();
}

bool ProbeB_HasInstance()
{
    return Vyko::Singleton<Probe::IProbeService>::HasInstance();
}
