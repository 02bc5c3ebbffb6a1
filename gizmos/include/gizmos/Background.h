#pragma once
// A studio background: a screen-filling quad drawn behind everything, unlit. A new background is
// visible; its creator hides it when it is not wanted yet. Counted; made by Tools::SGizmos. Main
// thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

namespace Tools
{
class VYKO_API IBackground : public Vyko::Intrudable
{
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
} // namespace Tools
