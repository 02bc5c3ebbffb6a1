#pragma once
// Small valid shaders under the five source names, the shipped shader sources, and the build's
// compiler linked into bin/ of a temporary installation.
#include <common/ContentPaths.h>
#include <testsupport/TempInstallation.h>

#include <string>

namespace HelmTest
{
// Writes every source; the one named broken (if any) gets a syntax error.
void InstallFixtureShaders(const Test::TempInstallation& installation, const std::string& broken = {});
// The sources the program ships (with the files they include), as the build staged them.
void InstallShippedShaders(const Test::TempInstallation& installation);
// Into the folder of that name ("bin" unless a test names it otherwise).
void LinkShaderCompiler(const Test::TempInstallation& installation, const std::string& binFolder = Common::Paths::BinFolder);
} // namespace HelmTest
