#include "Host.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return Core::WrappedMain(std::vector<std::string>(argv, argv + argc));
}
