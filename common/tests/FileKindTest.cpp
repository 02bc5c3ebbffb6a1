#include <common/FileKind.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Dialogs and settings name kinds by number, so the table is checked by number, not by name.
TEST(FileKind, EachNumberHasItsExtensionAndAnyOtherIsAPlainFile)
{
    const std::vector<std::string> extensions = {".lum_vxl", ".lum_brk", ".lum_lyr", ".lum_pal", ".kov_sav", ".kov_scn",
                                                 ".png",     ".tile",    ".region",  ".land",    ".mesh",    ".mesh_list",
                                                 ".construct", ".motif", ".industry", ".cargo",  ".production"};
    for (int number = 0; number < static_cast<int>(extensions.size()); ++number)
    {
        EXPECT_EQ(Common::ExtensionOf(static_cast<Common::FileKind>(number)), extensions[number]) << number;
    }
    for (const int outside : {17, -1, 1000})
    {
        EXPECT_EQ(Common::ExtensionOf(static_cast<Common::FileKind>(outside)), ".lum_file") << outside;
    }
}
} // namespace
