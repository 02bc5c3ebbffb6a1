#pragma once
// A handle whose release does the work (a wait, an undo of a temporary change). Whoever asked for
// it holds it in boost::intrusive_ptr; the work runs on the thread that drops the last reference.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Vyko
{
class VYKO_API IScoped : public Intrudable
{
};
} // namespace Vyko
