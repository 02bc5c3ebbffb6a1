/*
 * Reads whole files into memory and turns arbitrary text into a usable file name. Both readers
 * share one template. It returns an empty buffer for a missing path. For anything that is not a
 * regular file, or cannot be fully read, it throws filesystem_error naming the operation and the
 * path. SanitizeFileName trims whitespace, strips leading dots, guards reserved device names and
 * replaces forbidden characters with underscores.
 */
#include <toolbelt/FileHelpers.h>

#include <toolbelt/TextHelpers.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>

namespace Vyko
{
namespace
{
[[noreturn]] void RaiseFor(const char* operation, const SharedPath& path, std::errc error)
{
    throw std::filesystem::filesystem_error(operation, path.Path(), std::make_error_code(error));
}

// A failed open would otherwise report its size as the invalid position and fail later with a
// bare length error that names nothing; a directory "opens" here and reads as nothing at all.
template <class Bytes>
Bytes ReadAll(const char* operation, const SharedPath& path)
{
    if (!path.Exists())
    {
        return {};
    }
    if (!path.IsFile())
    {
        RaiseFor(operation, path, path.IsDirectory() ? std::errc::is_a_directory : std::errc::invalid_argument);
    }
    // Cleared so that a stale errno from earlier calls is not reported; when the failed open sets
    // none, io_error is used.
    errno = 0;
    // Opening at the end makes tellg give the file size in one step.
    std::ifstream stream(path.Path(), std::ios::binary | std::ios::ate);
    if (!stream.is_open())
    {
        const auto error = errno != 0 ? static_cast<std::errc>(errno) : std::errc::io_error;
        RaiseFor(operation, path, error);
    }
    const std::streamoff size = stream.tellg();
    if (size < 0)
    {
        RaiseFor(operation, path, std::errc::io_error);
    }
    Bytes bytes(static_cast<std::size_t>(size), '\0');
    stream.seekg(0, std::ios::beg);
    stream.read(bytes.data(), size);
    // If the file yields fewer bytes than its measured size, the short count is reported as an I/O
    // error.
    if (stream.gcount() != size)
    {
        RaiseFor(operation, path, std::errc::io_error);
    }
    return bytes;
}

constexpr std::array<std::string_view, 22> ReservedFileNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

constexpr std::string_view ForbiddenFileNameCharacters = "/\\*?<>:\"!~";

// The standard space class, independent of the locale.
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
} // namespace

std::string ReadWholeFileToString(const SharedPath& path)
{
    return ReadAll<std::string>("ReadWholeFileToString", path);
}

std::vector<char> ReadWholeFile(const SharedPath& path)
{
    return ReadAll<std::vector<char>>("ReadWholeFile", path);
}

std::string SanitizeFileName(std::string name)
{
    const auto first = name.find_first_not_of(WhiteSpace);
    if (first == std::string::npos)
    {
        name.clear();
    }
    else
    {
        name = name.substr(first, name.find_last_not_of(WhiteSpace) - first + 1);
    }
    // Leading dots are removed after trimming, so an all-dot name becomes empty. Example: "  ..CON
    // " trims to "..CON", loses its dots to "CON" and then becomes "CON_".
    name.erase(0, name.find_first_not_of('.'));

    const bool reserved = std::any_of(ReservedFileNames.begin(), ReservedFileNames.end(),
                                      [&name](std::string_view device) { return CaseInsensitiveEqual(name, std::string(device)); });
    if (reserved)
    {
        name += '_';
    }
    // This is checked before replacement, so a name made only of forbidden characters, such as
    // "/", becomes underscores rather than the default.
    if (name.empty())
    {
        return "filename";
    }
    std::replace_if(
        name.begin(), name.end(), [](char c) { return ForbiddenFileNameCharacters.find(c) != std::string_view::npos; }, '_');
    return name;
}
} // namespace Vyko
