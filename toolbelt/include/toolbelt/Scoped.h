#pragma once
// A handle whose release does the work (a wait, an undo of a temporary change).
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Vyko
{
class VYKO_API IScoped : public Intrudable
{
};
} // namespace Vyko
