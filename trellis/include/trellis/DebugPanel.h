#pragma once
// The one small window of diagnostic text lines (frame rate, focused window). Owned by the UI
// factory, which hands out counted references to it. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
class VYKO_API IDebugPanel : public virtual IWidget, public virtual IRectangular
{
public:
    // A line the panel does not hold is refused with a logged warning.
    virtual void SetMessage(const std::wstring& text, std::uint16_t line) = 0;
};
} // namespace Ui
