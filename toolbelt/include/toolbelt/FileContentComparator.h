#pragma once
// Compares two text files line by line, for tests that check written files against references.
// Each comparator keeps the report of its last failed comparison. A comparator and the one it is
// compared with are both written by Compare, so neither may be used by another thread meanwhile.
#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <string>

namespace Vyko
{
class VYKO_API FileContentComparator
{
public:
    FileContentComparator(const SharedPath& file);
    FileContentComparator(const FileContentComparator& other);
    FileContentComparator(FileContentComparator&& other);
    FileContentComparator& operator=(const FileContentComparator& other);
    FileContentComparator& operator=(FileContentComparator&& other);
    ~FileContentComparator();

    // The result text stays as it was.
    void SetPath(const SharedPath& file);
    SharedPath Path() const;
    // "files are equal" until a comparison fails; a success never overwrites it.
    std::string GetResultString() const;

    // Equal when both files hold the same lines; a missing final line feed does not count, a
    // line that only one file has does. Two missing files are equal. Unreadable or missing
    // files are reported, never raised; an error other than "not found" while testing whether
    // a file exists passes on as std::filesystem::filesystem_error.
    bool Compare(const FileContentComparator& other) const;

private:
    SharedPath m_file;
    mutable std::string m_result;
};
} // namespace Vyko
