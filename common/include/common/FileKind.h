#pragma once
// The kinds of file the editor and the wider game keep, and the extension of each. The numbers are
// what dialogs and stored settings name kinds by, so they never change; kinds the editor has no
// use for stay in the table. Header code, no state; any thread.
#include <string>

namespace Common
{
enum class FileKind : int
{
    Voxels = 0,
    BrickModel = 1,
    Layers = 2,
    Palette = 3,
    SavedGame = 4,
    Scenario = 5,
    Png = 6,
    Tile = 7,
    Region = 8,
    Land = 9,
    Mesh = 10,
    MeshList = 11,
    Construct = 12,
    Motif = 13,
    Industry = 14,
    Cargo = 15,
    Production = 16,
};

// Any number outside the table is a file of no particular kind.
inline std::string ExtensionOf(FileKind kind)
{
    switch (kind)
    {
    case FileKind::Voxels:
        return ".lum_vxl";
    case FileKind::BrickModel:
        return ".lum_brk";
    case FileKind::Layers:
        return ".lum_lyr";
    case FileKind::Palette:
        return ".lum_pal";
    case FileKind::SavedGame:
        return ".kov_sav";
    case FileKind::Scenario:
        return ".kov_scn";
    case FileKind::Png:
        return ".png";
    case FileKind::Tile:
        return ".tile";
    case FileKind::Region:
        return ".region";
    case FileKind::Land:
        return ".land";
    case FileKind::Mesh:
        return ".mesh";
    case FileKind::MeshList:
        return ".mesh_list";
    case FileKind::Construct:
        return ".construct";
    case FileKind::Motif:
        return ".motif";
    case FileKind::Industry:
        return ".industry";
    case FileKind::Cargo:
        return ".cargo";
    case FileKind::Production:
        return ".production";
    }
    return ".lum_file";
}
} // namespace Common
