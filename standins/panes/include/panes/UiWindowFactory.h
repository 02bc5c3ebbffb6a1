#pragma once
// The outside library's modal file dialog and message box. Made once by the host, which owns
// it; the editor makes its dialogs through it. Main thread only.
#include <common/Export.h>

namespace UiWindows
{
class VYKO_API SUiWindowFactory
{
public:
    virtual ~SUiWindowFactory() = default;
};

// Called once by the host; returns a new instance.
VYKO_API SUiWindowFactory* ManufactureUiWindowFactory();
} // namespace UiWindows
