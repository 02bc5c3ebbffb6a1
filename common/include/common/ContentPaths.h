/*
 * A fixed set of installation paths, built once per program as inline string variables, so each
 * name has one definition across every library that includes the header. Nested folders are made
 * by appending "/" and a name to their parent, which gives forward slashes on every platform.
 * Within one header, inline variables are initialised in the order they are written, so a derived
 * path can read the parent defined above it.
 */
#pragma once
// The folders and files of the installation, relative to the installation folder (the current
// folder once the host has started). Every library compiles the same set.
#include <string>

namespace Common::Paths
{
inline const std::string ContentFolder = "content";
inline const std::string BinFolder = "bin";
// Each derived path reads a parent defined earlier in this header, so a new path must come after
// its parent: here "content/config", and two levels down CompiledShadersFolder becomes
// "content/shaders/compiled".
inline const std::string ConfigFolder = ContentFolder + "/config";
inline const std::string ShadersFolder = ContentFolder + "/shaders";
inline const std::string CompiledShadersFolder = ShadersFolder + "/compiled";
inline const std::string FontsFolder = ContentFolder + "/fonts";
inline const std::string TexturesFolder = ContentFolder + "/textures";
inline const std::string UiIconsFolder = ContentFolder + "/ui_icons";
inline const std::string PalettesFolder = ContentFolder + "/palettes";
inline const std::string MeshFolder = ContentFolder + "/mesh";
// Two levels below the content folder: "content/mesh/cache".
inline const std::string MeshCacheFolder = MeshFolder + "/cache";
inline const std::string ModelsFolder = ContentFolder + "/models";
inline const std::string SpritesFolder = ContentFolder + "/sprites";
inline const std::string GameFolder = ContentFolder + "/game";
inline const std::string TerrainFolder = GameFolder + "/terrain";
inline const std::string TownFolder = GameFolder + "/town";
inline const std::string CargoFolder = GameFolder + "/cargo";
inline const std::string IndustryFolder = GameFolder + "/industry";
inline const std::string TestResultFolder = ContentFolder + "/ut_result";
inline const std::string TestPatternFolder = ContentFolder + "/ut_pattern";
// Sits under the models folder, not directly under content: "content/models/autosave".
inline const std::string AutosaveFolder = ModelsFolder + "/autosave";
// Bare file names with no folder part, unlike the folder paths above.
inline const std::string ConfigFileName = "config.txt";
inline const std::string UserConfigFileName = "user.txt";
// The compiler's name on this platform; the build links the system's glslc into bin/.
inline const std::string ShaderCompilerFileName = "glslc";
// Compiled shader names pair with the source names below by stem, so each .hlsl file has a .spv of
// the same stem; the paletted pair puts fragment or vertex before "paletted".
inline const std::string PlainFragmentShaderSpirv = "plain_fragment_main.spv";
inline const std::string TexturedFragmentShaderSpirv = "textured_fragment_main.spv";
inline const std::string VertexShaderSpirv = "vertex_main.spv";
inline const std::string PlainFragmentShaderSource = "plain_fragment_main.hlsl";
inline const std::string TexturedFragmentShaderSource = "textured_fragment_main.hlsl";
inline const std::string VertexShaderSource = "vertex_main.hlsl";
inline const std::string PalettedFragmentShaderSpirv = "fragment_paletted_main.spv";
inline const std::string PalettedVertexShaderSpirv = "vertex_paletted_main.spv";
inline const std::string PalettedFragmentShaderSource = "fragment_paletted_main.hlsl";
inline const std::string PalettedVertexShaderSource = "vertex_paletted_main.hlsl";
} // namespace Common::Paths
