#pragma once
// Small valid shaders under the five source names, and the build's compiler linked into bin/ of a
// temporary installation.
#include <testsupport/TempInstallation.h>

#include <string>

namespace HelmTest
{
// Writes every source; the one named broken (if any) gets a syntax error.
void InstallFixtureShaders(const Test::TempInstallation& installation, const std::string& broken = {});
void LinkShaderCompiler(const Test::TempInstallation& installation);
} // namespace HelmTest
