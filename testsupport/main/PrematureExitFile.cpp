/*
 * Sets up and checks the file gtest removes once its run finishes. The constructor builds the
 * child's environment once. Arm goes before each run and Finished after it, which removes the file
 * for the next run.
 */
#include "PrematureExitFile.h"

#include <fstream>
#include <stdexcept>
#include <string_view>
#include <utility>

extern char** environ;

namespace Test
{
namespace
{
constexpr std::string_view variable = "TEST_PREMATURE_EXIT_FILE=";
} // namespace

PrematureExitFile::PrematureExitFile(std::filesystem::path path)
    : m_path(std::move(path))
{
    // Any inherited TEST_PREMATURE_EXIT_FILE entry is left out, so the one appended below is the
    // only one a child sees.
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        if (!std::string_view(*entry).starts_with(variable))
        {
            m_environment.emplace_back(*entry);
        }
    }
    m_environment.push_back(std::string(variable) + m_path.string());
}

void PrematureExitFile::Arm() const
{
    if (!std::ofstream(m_path))
    {
        throw std::runtime_error("The premature-exit file " + m_path.string() + " could not be written.");
    }
}

bool PrematureExitFile::Finished() const
{
    std::error_code error;
    // remove returns true when the file was still there, so gtest never finished. A failed removal
    // counts as unfinished too.
    const bool left = std::filesystem::remove(m_path, error);
    return !left && !error;
}
} // namespace Test
