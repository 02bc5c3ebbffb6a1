#pragma once
// The host's own input: camera and view actions bound to keys, buttons and cursor motion after the
// user interface and the editor have had their turn, and the quit request that ends the main loop.
// Made once by the host, which owns it and hands it what the window's close request runs; the
// editor posts quit through it. Main thread only.
#include <common/Export.h>
#include <portal/Key.h>
#include <portal/Mode.h>

#include <functional>
#include <set>

namespace Core
{
enum class InputAction : int
{
    Quit = 0,
    ZoomIn = 1,
    ZoomOut = 2,
    FovIn = 3,
    FovOut = 4,
    NearClipIn = 5,
    NearClipOut = 6,
    FarClipIn = 7,
    FarClipOut = 8,
    MoveForward = 9,
    MoveBackward = 10,
    RootMoveLeft = 11,
    RootMoveRight = 12,
    RootMoveUp = 13,
    RootMoveDown = 14,
    ApertureLook = 15,
    ResetAtRecall = 16,
    RootMoveZMinus = 17,
    RootMoveZPlus = 18,
    RootMoveXMinus = 19,
    RootMoveXPlus = 20,
    YawDrag = 21,
    MouseLook = 22,
    PanDrag = 23,
    ToggleProjection = 24,
    ToggleDebugPanel = 25,
};

class VYKO_API SUserInput
{
public:
    virtual ~SUserInput() = default;

    // Polls at most once per "Window/Input/PollRate" period; false at the first poll once quit
    // has been requested.
    virtual bool Update() = 0;
    // A handler fires only when the modifiers held equal modes exactly. Binding an action again
    // replaces its earlier binding; an action that takes no key keeps its binding unchanged.
    virtual void BindKey(InputAction action, Window::Key key, std::set<Window::Mode> modes) = 0;
    virtual void BindCursor(InputAction action, std::set<Window::Mode> modes) = 0;
    virtual void Unbind(InputAction action) = 0;
    // Action 0 asks to quit; it takes effect at the next poll.
    virtual void PostAction(unsigned int action) = 0;
    // What the window's close request runs before it asks to quit, as Exit does (the host's: the
    // editor's end, which asks about unsaved changes). Taken by the first request, so that a request
    // that comes while it runs (its question shown), or after it, asks to quit at once. Empty, as
    // at the start: every request asks to quit at once.
    virtual void SetCloseAction(std::function<void()> action) = 0;
};

// Needs the configuration file, the time provider, the message totem and the input collector.
VYKO_API SUserInput* ManufactureUserInput();
} // namespace Core
