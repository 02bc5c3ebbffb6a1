/*
 * Prepares shader content in a temporary installation. InstallFixtureShaders copies a small
 * fragment or vertex fixture, or a broken one, under each of the five source names.
 * InstallShippedShaders copies the regular files of the build's staged shader folder.
 * LinkShaderCompiler symlinks the build's compiler into a bin folder. All target paths join the
 * installation with Common::Paths names.
 */
#include "ShaderFixtures.h"

#include <common/ContentPaths.h>

#include <filesystem>

namespace HelmTest
{
namespace
{
namespace fs = std::filesystem;

// The fixture folder, from the HELM_FIXTURES macro, must hold fragment.hlsl, vertex.hlsl and
// broken.hlsl.
const fs::path fixtures = fs::path(HELM_FIXTURES) / "shaders";
} // namespace

void InstallFixtureShaders(const Test::TempInstallation& installation, const std::string& broken)
{
    namespace Paths = Common::Paths;
    // Each entry pairs a source name with the fixture copied under it. Fragment-stage names get
    // fragment.hlsl and vertex-stage names get vertex.hlsl.
    const std::pair<const std::string&, const char*> sources[] = {
        {Paths::PlainFragmentShaderSource, "fragment.hlsl"}, {Paths::TexturedFragmentShaderSource, "fragment.hlsl"},
        {Paths::VertexShaderSource, "vertex.hlsl"},          {Paths::PalettedVertexShaderSource, "vertex.hlsl"},
        {Paths::PalettedFragmentShaderSource, "fragment.hlsl"}};
    for (const auto& [name, fixture] : sources)
    {
        const fs::path target = installation / Paths::ShadersFolder / name;
        // Created for each source, so a name that contains subfolders still gets its parent
        // folders.
        fs::create_directories(target.parent_path());
        // The source whose name equals broken gets broken.hlsl instead of its fixture.
        // overwrite_existing lets a later call replace files that an earlier call copied.
        fs::copy_file(fixtures / (name == broken ? "broken.hlsl" : fixture), target,
                      fs::copy_options::overwrite_existing);
    }
}

void InstallShippedShaders(const Test::TempInstallation& installation)
{
    const fs::path target = installation / Common::Paths::ShadersFolder;
    fs::create_directories(target);
    // Only the sources: compiled files left in the build's tree would be removed as old ones.
    for (const auto& entry : fs::directory_iterator(Test::BuildFolder() / Common::Paths::ShadersFolder))
    {
        // directory_iterator lists only the top level, and subfolders are skipped rather than
        // entered.
        if (entry.is_regular_file())
        {
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

void LinkShaderCompiler(const Test::TempInstallation& installation, const std::string& binFolder)
{
    fs::create_directories(installation / binFolder);
    // The link points at the build's real compiler. create_symlink throws when the link already
    // exists, so this can be called only once per bin folder.
    fs::create_symlink(Test::BuildFolder() / Common::Paths::BinFolder / Common::Paths::ShaderCompilerFileName,
                       installation / binFolder / Common::Paths::ShaderCompilerFileName);
}
} // namespace HelmTest
