/*
 * Compares two files line by line and records, in each comparator, a text describing the outcome
 * from its own side. Compare is const but writes the result strings of both objects, so m_result
 * is writable from const methods. The text starts as "files are equal", and a successful
 * comparison never resets it. Missing files, one file reached by two paths, files that cannot be
 * opened and the first differing line each produce their own result.
 */
#include <toolbelt/FileContentComparator.h>

#include <fstream>
#include <utility>

namespace Vyko
{
namespace
{
// A directory opens as a stream here and merely reads as nothing; it cannot be compared as text.
bool OpenAsText(const SharedPath& file, std::ifstream& stream)
{
    if (file.IsDirectory())
    {
        return false;
    }
    stream.open(file.Path());
    return stream.is_open();
}

std::string LineReport(unsigned lineNumber, const std::string& line)
{
    return "Difference in line: " + std::to_string(lineNumber) + "." + '"' + line + '"';
}
} // namespace

FileContentComparator::FileContentComparator(const SharedPath& file) : m_file(file), m_result("files are equal")
{
}

FileContentComparator::FileContentComparator(const FileContentComparator& other) = default;

// Moving takes the result text and leaves the source's text empty, while the path handle is copied
// rather than moved.
FileContentComparator::FileContentComparator(FileContentComparator&& other)
    : m_file(other.m_file), m_result(std::exchange(other.m_result, std::string()))
{
}

FileContentComparator& FileContentComparator::operator=(const FileContentComparator& other) = default;

FileContentComparator& FileContentComparator::operator=(FileContentComparator&& other)
{
    if (this != &other)
    {
        m_file = other.m_file;
        m_result = std::exchange(other.m_result, std::string());
    }
    return *this;
}

FileContentComparator::~FileContentComparator() = default;

void FileContentComparator::SetPath(const SharedPath& file)
{
    m_file = file;
}

SharedPath FileContentComparator::Path() const
{
    return m_file;
}

std::string FileContentComparator::GetResultString() const
{
    return m_result;
}

bool FileContentComparator::Compare(const FileContentComparator& other) const
{
    const bool exists = m_file.Exists();
    const bool otherExists = other.m_file.Exists();
    // Two missing files count as equal and leave both results untouched.
    if (!exists && !otherExists)
    {
        return true;
    }
    // Writes mirrored messages so that each comparator describes the failure from its own side.
    const auto reportPair = [this, &other](const char* mine, const char* theirs) {
        m_result = mine;
        other.m_result = theirs;
        return false;
    };
    if (!exists)
    {
        return reportPair("File is missing", "Compared to is missing");
    }
    if (!otherExists)
    {
        return reportPair("Compared to is missing", "File is missing");
    }

    std::error_code identityError;
    // Two names for one file are equal without reading it. An error from this lookup ends the
    // comparison as unequal, with both results unchanged.
    if (std::filesystem::equivalent(m_file.Path(), other.m_file.Path(), identityError))
    {
        return true;
    }
    if (identityError)
    {
        return false;
    }

    std::ifstream stream;
    if (!OpenAsText(m_file, stream))
    {
        return reportPair("File could not be opened", "Other could not be opened");
    }
    std::ifstream otherStream;
    if (!OpenAsText(other.m_file, otherStream))
    {
        return reportPair("Other could not be opened", "File could not be opened");
    }

    // A line exists when the read took something, so a last line without its line feed still
    // counts, while the end of a file that ends in a line feed is no extra line.
    for (unsigned lineNumber = 1;; ++lineNumber)
    {
        std::string line;
        std::string otherLine;
        const bool hasLine = static_cast<bool>(std::getline(stream, line));
        const bool otherHasLine = static_cast<bool>(std::getline(otherStream, otherLine));
        if (!hasLine && !otherHasLine)
        {
            return true;
        }
        if (hasLine != otherHasLine || line != otherLine)
        {
            m_result = LineReport(lineNumber, line);
            other.m_result = LineReport(lineNumber, otherLine);
            return false;
        }
    }
}
} // namespace Vyko
