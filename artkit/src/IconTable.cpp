/*
 * Builds, when the library loads, a table giving each IconId its configuration key, file name and
 * size. Keys come from iconKeys by position, file names from unusualFiles or else from the key's
 * last part, and sizes from the range the id falls in. Lookups of ids outside the table get the
 * missing-icon entry.
 */
#include "IconTable.h"

#include <cctype>
#include <string_view>

namespace Tools
{
namespace
{
// By id: the position in this list is the IconId.
constexpr std::string_view iconKeys[] = {
    "Icon/Nothing", "Icon/UpButtonUp", "Icon/UpButtonDown", "Icon/DownButtonUp", "Icon/DownButtonDown",
    "Icon/CloseButtonUp", "Icon/CloseButtonDown", "Icon/OkButtonUp", "Icon/OkButtonDown", "Icon/CancelButtonUp",
    "Icon/CancelButtonDown", "Icon/ArrowLeftUp", "Icon/ArrowLeftDown", "Icon/ArrowUpUp", "Icon/ArrowUpDown",
    "Icon/ArrowRightUp", "Icon/ArrowRightDown", "Icon/ArrowDownUp", "Icon/ArrowDownDown", "Icon/ScrollBarHandleUp",
    "Icon/ScrollBarHandleDown", "Icon/CheckBoxUp", "Icon/CheckBoxDown", "Icon/ExitUp", "Icon/ExitDown",
    "Icon/Editor/NewModelUp", "Icon/Editor/NewModelDown", "Icon/Editor/OpenModelUp", "Icon/Editor/OpenModelDown",
    "Icon/Editor/SaveModelUp", "Icon/Editor/SaveModelDown", "Icon/Editor/SaveModelAsUp", "Icon/Editor/SaveModelAsDown",
    "Icon/Editor/ModelPropertiesUp", "Icon/Editor/ModelPropertiesDown", "Icon/Editor/CopyUp", "Icon/Editor/CopyDown",
    "Icon/Editor/CutUp", "Icon/Editor/CutDown", "Icon/Editor/PasteUp", "Icon/Editor/PasteDown", "Icon/Editor/UndoUp",
    "Icon/Editor/UndoDown", "Icon/Editor/RedoUp", "Icon/Editor/RedoDown", "Icon/Editor/DoubleResolutionUp",
    "Icon/Editor/DoubleResolutionDown", "Icon/ToolsUp", "Icon/ToolsDown", "Icon/RosettaUp", "Icon/RosettaDown",
    "Icon/Editor/SelectBrickUp", "Icon/Editor/SelectBrickDown", "Icon/Editor/EraseBrickUp", "Icon/Editor/EraseBrickDown",
    "Icon/Editor/NewVoxelUp", "Icon/Editor/NewVoxelDown", "Icon/Editor/NewCylinderUp", "Icon/Editor/NewCylinderDown",
    "Icon/Editor/NewConeUp", "Icon/Editor/NewConeDown", "Icon/Editor/NewWedgeUp", "Icon/Editor/NewWedgeDown",
    "Icon/Editor/NewTipUp", "Icon/Editor/NewTipDown", "Icon/Editor/NewCornerUp", "Icon/Editor/NewCornerDown",
    "Icon/Editor/NewTriangleTipUp", "Icon/Editor/NewTriangleTipDown", "Icon/Editor/RotateXPlusUp",
    "Icon/Editor/RotateXPlusDown", "Icon/Editor/RotateXMinusUp", "Icon/Editor/RotateXMinusDown",
    "Icon/Editor/TranslateXPlusUp", "Icon/Editor/TranslateXPlusDown", "Icon/Editor/TranslateXMinusUp",
    "Icon/Editor/TranslateXMinusDown", "Icon/Editor/ScaleXPlusUp", "Icon/Editor/ScaleXPlusDown",
    "Icon/Editor/ScaleXMinusUp", "Icon/Editor/ScaleXMinusDown", "Icon/Editor/RotateYPlusUp",
    "Icon/Editor/RotateYPlusDown", "Icon/Editor/RotateYMinusUp", "Icon/Editor/RotateYMinusDown",
    "Icon/Editor/TranslateYPlusUp", "Icon/Editor/TranslateYPlusDown", "Icon/Editor/TranslateYMinusUp",
    "Icon/Editor/TranslateYMinusDown", "Icon/Editor/ScaleYPlusUp", "Icon/Editor/ScaleYPlusDown",
    "Icon/Editor/ScaleYMinusUp", "Icon/Editor/ScaleYMinusDown", "Icon/Editor/RotateZPlusUp",
    "Icon/Editor/RotateZPlusDown", "Icon/Editor/RotateZMinusUp", "Icon/Editor/RotateZMinusDown",
    "Icon/Editor/TranslateZPlusUp", "Icon/Editor/TranslateZPlusDown", "Icon/Editor/TranslateZMinusUp",
    "Icon/Editor/TranslateZMinusDown", "Icon/Editor/ScaleZPlusUp", "Icon/Editor/ScaleZPlusDown",
    "Icon/Editor/ScaleZMinusUp", "Icon/Editor/ScaleZMinusDown", "Icon/Editor/ColorSampleUp",
    "Icon/Editor/ColorSampleDown", "Icon/Editor/ColorPaintUp", "Icon/Editor/ColorPaintDown",
    "Icon/Editor/ColorShadeUp", "Icon/Editor/ColorShadeDown", "Icon/Editor/GradientXUp", "Icon/Editor/GradientXDown",
    "Icon/Editor/GradientYUp", "Icon/Editor/GradientYDown", "Icon/Editor/GradientZUp", "Icon/Editor/GradientZDown",
    "Icon/Editor/SwitchRosettaUp", "Icon/Editor/SwitchRosettaDown", "Icon/Editor/SwitchStudioUp",
    "Icon/Editor/SwitchStudioDown", "Icon/Editor/ResetUp", "Icon/Editor/ResetDown", "Icon/Editor/MakeSpritesUp",
    "Icon/Editor/MakeSpritesDown", "Icon/SelectionCursor", "Icon/SpriteSideView", "Icon/SpriteQuarterView",
    "Icon/SpriteVerticalView", "Icon/Missing"};

// Requires one key per id from the first up to Missing, so an id added without its key, or a key
// without its id, stops the build.
static_assert(std::size(iconKeys) == static_cast<std::size_t>(IconId::Missing) + 1);

// The files that do not follow the naming rule.
const std::map<IconId, std::string> unusualFiles = {
    {IconId::Nothing, ""},
    {IconId::ToolsUp, "tools_menu_up.png"},
    {IconId::ToolsDown, "tools_menu_down.png"},
    {IconId::RosettaUp, "rosetta_menu_up.png"},
    {IconId::RosettaDown, "rosetta_menu_down.png"},
    {IconId::SelectBrickUp, "mode_select_up.png"},
    {IconId::SelectBrickDown, "mode_select_down.png"},
    {IconId::EraseBrickUp, "mode_erase_up.png"},
    {IconId::EraseBrickDown, "mode_erase_down.png"},
    {IconId::ColorShadeUp, "shade_brick_up.png"},
    {IconId::ColorShadeDown, "shade_brick_down.png"},
    {IconId::SwitchStudioUp, "studio_up.png"},
    {IconId::SwitchStudioDown, "studio_down.png"},
    {IconId::SelectionCursor, "select_cursor.png"},
    {IconId::SpriteVerticalView, "sprite_vert_view.png"},
};

// "Icon/Editor/RotateXPlusUp" gives "rotate_x_plus_up.png": every capital starts a word.
std::string FileNameOf(std::string_view key)
{
    std::string name;
    // The text after the last '/' is used; a key with no '/' gets npos from rfind, which wraps to
    // 0 when one is added, so the whole key is used.
    for (const char letter : key.substr(key.rfind('/') + 1))
    {
        // The first letter gets no underscore: "Icon/Editor/DoubleResolutionUp" gives
        // "double_resolution_up.png" and "Icon/Missing" gives "missing.png".
        if (std::isupper(static_cast<unsigned char>(letter)) && !name.empty())
        {
            name += '_';
        }
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name + ".png";
}

IconInfo MakeEntry(IconId id)
{
    // Relies on an id's position in iconKeys being its value; the static_assert gives every id up
    // to Missing an index.
    const std::string_view key = iconKeys[static_cast<std::size_t>(id)];
    const auto unusual = unusualFiles.find(id);
    // Every icon starts 32 by 32 unless its id falls in one of the ranges below.
    IconInfo info{std::string(key), unusual != unusualFiles.end() ? unusual->second : FileNameOf(key), 32, 32};
    // The range comparisons follow the enum order, which the key list mirrors: the four up and
    // down button images get height 16.
    if (id >= IconId::UpButtonUp && id <= IconId::DownButtonDown)
    {
        info.m_height = 16;
    }
    else if (id >= IconId::SelectionCursor)
    {
        info.m_width = 64;
        info.m_height = 64;
    }
    return info;
}

IconTable MakeTable()
{
    IconTable table;
    // Each index up to Missing gets an entry, so the table holds one entry per key.
    for (std::size_t index = 0; index < std::size(iconKeys); ++index)
    {
        table.emplace(static_cast<IconId>(index), MakeEntry(static_cast<IconId>(index)));
    }
    return table;
}

// Made during static initialisation, which runs in definition order within this file, so
// unusualFiles, defined above, is ready when MakeTable reads it; moving it below would break that.
const IconTable icons = MakeTable();
// Equals the table's own Missing entry: FileNameOf gives "missing.png", and ids from
// SelectionCursor on are 64 by 64.
const IconInfo missingIcon{"Icon/Missing", "missing.png", 64, 64};
} // namespace

const IconTable& Icons()
{
    return icons;
}

const IconInfo& MissingIcon()
{
    return missingIcon;
}

IconInfo FindIconInfo(IconId id)
{
    const auto found = icons.find(id);
    // Returns a copy; only values outside 0 to Missing miss the table, since each id in that span
    // has an entry.
    return found != icons.end() ? found->second : missingIcon;
}
} // namespace Tools
