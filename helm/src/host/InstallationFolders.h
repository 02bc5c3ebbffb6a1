#pragma once
// Start-up checks of the installation tree: the program runs from "bin", works in the folder
// above it, and recreates missing content folders with a warning. Main thread only, before any
// other thread exists: the current folder is process-wide.
#include <filesystem>
#include <string>

namespace Core
{
// Makes the executable's folder current; it must be named "bin" in any letter case.
void FocusExecutableFolder();
// Makes the parent of the current "bin" folder current: the installation folder.
void FocusInstallationFolder();
// The "bin" folder the installation folder was found from, under its own name ("Bin" stays
// "Bin": the file system tells the letter cases apart), where the shader compiler lies. Before
// FocusInstallationFolder has run, the folder "bin" in the current folder.
std::filesystem::path ProgramFolder();
// Recreates a missing folder (relative to the current folder) and its missing parents.
void EnsureFolder(std::string path);
// The ten folders the program needs before its services are built.
void EnsureStartFolders();
// The two folders checked once the services and shaders are ready.
void EnsureLateFolders();
} // namespace Core
