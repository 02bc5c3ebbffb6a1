/*
 * Ignores broken pipes and catches termination requests before handing the arguments to
 * WrappedMain.
 */
#include "BrokenPipes.h"
#include "Host.h"
#include "Termination.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Core::IgnoreBrokenPipes();
    Core::CatchTerminationRequests();
    return Core::WrappedMain(std::vector<std::string>(argv, argv + argc));
}
