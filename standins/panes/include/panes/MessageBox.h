#pragma once
// A modal box that tells the user something (a notice) or asks a yes-or-no question. Made by the
// UI window factory; the caller holds the only reference. Main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <cstdint>
#include <functional>

namespace UiWindows
{
// The kinds of SUiWindowFactory::CreateMessageBox; any other value asks.
inline constexpr int Notice = 0;
inline constexpr int Question = 1;

class VYKO_API IMessageBox : public Vyko::Intrudable
{
public:
    enum Answer : std::int32_t
    {
        // No, Cancel or Escape.
        No = 0,
        // Yes, a notice's OK, or Return.
        Yes = 1,
        // Closed by its title bar, or the frame loop ended while it was shown.
        NotAnswered = 2,
    };

    // A question: shows the box and returns the answer once the user has given it. A notice has
    // run already when it is handed out: Yes at once. A box runs once; a later call returns the
    // same answer at once.
    virtual Answer ShowModal() = 0;
};

// Called with the answer as the box goes, before ShowModal returns.
using MessageBoxCallback = std::function<void(IMessageBox::Answer)>;
} // namespace UiWindows
