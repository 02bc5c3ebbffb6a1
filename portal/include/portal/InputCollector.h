#pragma once
// The one reader of SDL's event queue. The host calls QueryInputEvents once per frame; queued
// keys, window events, buttons and text are handed to reactors at the poll rate by a frame reactor
// of the frame utility, cursor motion at once. Reactors of lower priority are served first and a
// callback that returns true keeps the input from later priorities. Made and owned by the host
// after the window factory; every reactor must be released before it. Main thread only.
#include <common/Export.h>
#include <portal/Button.h>
#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <portal/InputCallbacks.h>
#include <portal/Key.h>
#include <portal/ModeReactor.h>
#include <portal/KeyReactor.h>
#include <portal/Mode.h>
#include <portal/TextReactor.h>
#include <portal/WindowEvent.h>
#include <portal/WindowReactor.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Window
{
class VYKO_API SInputCollector
{
public:
    virtual ~SInputCollector() = default;

    // Drains SDL's queue. The first call also reads "Window/Input/PollRate" and starts the dispatch.
    virtual void QueryInputEvents() = 0;
    // Each Create makes a reactor at the current modal level with callbacks that do nothing; the
    // caller holds the only reference. Equal priorities are served in order of creation.
    virtual boost::intrusive_ptr<IWindowReactor> CreateWindowReactor(WindowEvent event) = 0;
    virtual boost::intrusive_ptr<IKeyReactor> CreateKeyReactor(Key key, InputPriority priority) = 0;
    virtual boost::intrusive_ptr<IButtonReactor> CreateButtonReactor(Button button, InputPriority priority) = 0;
    virtual boost::intrusive_ptr<ITextReactor> CreateTextReactor() = 0;
    virtual boost::intrusive_ptr<ICursorTracer> CreateCursorTracer(InputPriority priority) = 0;
    virtual boost::intrusive_ptr<IModeReactor> CreateModeReactor(Mode mode) = 0;
    // Key, mode and text reactors are bound to the level current when they were made; a modal
    // window raises the level so that only its own reactors hear the keyboard.
    // Throws Common::ApplicationErrorException "Too many modal windows" above 255.
    virtual std::uint8_t PushModal() = 0;
    // Stays at 0.
    virtual std::uint8_t PopModal() = 0;
    // Called by a reactor on its destruction; returns once the reactor is out of every registry.
    virtual void RemoveReactor(std::int64_t id) = 0;
    // While text input is on, typed text reaches text reactors and, of the key presses, only
    // Backspace reaches key reactors.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    // The modifiers held now, as dispatched so far: the set a callback run now would be given,
    // whatever modal level each press or release was heard at.
    virtual ModeSet GetActiveModes() const = 0;
};

// The caller owns the result and registers it. Throws "Multiple instances of SInputCollector" at
// any call after the first and "SDL not initialized!" when no window factory is registered.
VYKO_API SInputCollector* ManufactureInputCollector();
} // namespace Window
