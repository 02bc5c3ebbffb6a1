#pragma once
// A window system that fails the run (another program destroyed the window, the connection to the
// X server was lost) ends it as an error, with unsaved changes kept as at every end without the
// user's answer. Main thread only.
namespace Core
{
// Takes the window system's failures from the window factory, when there is one: every error a
// request met is logged, and the first is raised at the start of every frame from then on
// (RaiseWindowSystemFailure), so the run unwinds as for any error; a lost connection, after which
// no frame can run and nothing can unwind through the window system's library, ends the program at
// once (EndAtOnce).
void CatchWindowSystemFailures();

// Throws the first failure reported, as Common::ApplicationErrorException; nothing before one.
void RaiseWindowSystemFailure();
} // namespace Core
