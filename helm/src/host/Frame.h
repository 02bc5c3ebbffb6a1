#pragma once
// One frame of the whole system, whoever runs it: the main loop, or the window manager while a
// modal window is shown. Main thread only; never entered twice at once.
#include <cstdint>

namespace Core
{
// Counts toward the frame-rate report; both go back to 0 after every report.
struct FrameState
{
    std::uint32_t frames = 0;
    std::uint64_t measuredMicroseconds = 0;
};

// False once the user has asked to quit, or SIGTERM or SIGINT has arrived. A frame that ends the
// run without the user's answer (a signal, an error that escapes it) tells the editor so
// (EndWithoutAnswer) before it returns or lets the error go, while the modal window it runs under,
// if any, is still shown.
bool RunFrame(FrameState& state);

// Whether the frame running now runs inside another: the window manager runs frames while a modal
// window (a question, a dialog) is shown, from within the frame whose input showed it.
bool InsideModalLoop();
} // namespace Core
