#pragma once
// What a shared library of the build asks the dynamic loader for, so that a test can hold a
// deliverable to the libraries it may link.
#include <string>
#include <vector>

namespace Test
{
// The libraries of the build (those in its bin/) that the named library of bin/ names in its
// DT_NEEDED entries. A file that is no 64-bit ELF file, or names no library at all, adds a test
// failure.
std::vector<std::string> NeededLibrariesOfTheBuild(const std::string& libraryFileName);
} // namespace Test
