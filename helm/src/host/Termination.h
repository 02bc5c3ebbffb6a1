#pragma once
// SIGTERM and SIGINT, caught from the first line of main to the end of the run, so that a request
// to end always ends the run cleanly: the frame loop stops at its next pass and the configuration
// and the log are written. A request that arrives while the program starts up is kept until the
// first pass. The window layer, which would turn the signals into a quit event of its own, finds
// them caught and leaves them alone: a signal never comes as the window's close request, which
// asks about unsaved changes, and ends the run without asking.
namespace Core
{
// Installs the handlers; a signal the program was started with ignored stays ignored. Also
// unblocks both signals: a mask inherited from whatever started the program would otherwise hold
// a request back until a forced kill.
void CatchTerminationRequests();

// Whether SIGTERM or SIGINT has arrived since CatchTerminationRequests.
bool TerminationRequested();
} // namespace Core
