#pragma once
// The cases a test program runs, chosen by gtest's own rules (its filter and its disabled cases),
// so that the runner runs in child processes what gtest would have run in one.
#include <string>
#include <vector>

namespace Test
{
// The full names ("Suite.Case") of the cases gtest's flags select, in the order gtest lists them.
std::vector<std::string> SelectedCases();
} // namespace Test
