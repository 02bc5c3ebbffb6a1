#pragma once
// The base of every editing tool. A tool is held through intrusive pointers (the editor holds the
// current one) and destroyed when its last holder lets go. Main thread only.
#include <toolbelt/Intrudable.h>

namespace Editor
{
class IMutator : public virtual Vyko::Intrudable
{
};
} // namespace Editor
