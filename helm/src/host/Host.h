#pragma once
// The program body: brings the system up in its fixed order, runs the main loop, takes it down in
// reverse, and turns an error that reaches the top into one log line and an exit code.
// Main thread only.
#include "Environment.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core
{
namespace ExitCode
{
inline constexpr int Normal = 0;
inline constexpr int ApplicationError = -1;
inline constexpr int OtherError = -2;
inline constexpr int MissingInstance = -3;
// An error before the services exist: the program cannot run from where it was started.
inline constexpr int StartupFailure = -4;
} // namespace ExitCode

// The arguments are accepted and ignored.
int WrappedMain(const std::vector<std::string>& arguments);

// For a failure after which the run can neither go on nor unwind (the connection to the window
// system lost, reported from inside its library): logs it as an escaped application error, keeps
// unsaved changes without asking, writes the configuration and the log, and ends the process with
// ExitCode::ApplicationError.
[[noreturn]] void EndAtOnce(const std::string& failure);

// Runs body and maps what escapes it to a tagged error line and an exit code. Whatever body built
// on its stack is already unwound when the line is logged.
int RunGuarded(const std::function<void()>& body);

using EnvironmentMaker = std::function<std::unique_ptr<Environment>()>;

// Everything from the environment's construction to its destruction: shaders, editor, main loop,
// shut-down. The system's own environment unless another is given.
void RunSystem(const EnvironmentMaker& makeEnvironment = [] { return std::make_unique<Environment>(); });
} // namespace Core
