#pragma once
// Every setting of the editor: its key and its default. The editor reads its settings only
// through these records and Common::Config::ReadKey, so a missing key is added with its default
// text, and a value that does not parse stops the reader with "Failed to read configuration key:
// " + key + ".". The names follow the keys, "Editor/" and the slashes left out.
#include <common/ConfigKeys.h>
#include <common/Coordinates.h>
#include <common/Rgb.h>

namespace Editor::Settings
{
using Common::Config::KeyWithDefault;
using Color = Common::Rgb;
using Margin = Vyko::three_dimensional_coordinate<float>;
using Pair = Vyko::two_dimensional_coordinate<unsigned short>;
using Size = Vyko::three_dimensional_coordinate<unsigned short>;
// A window's position is written back as the signed pixels the window reports ("{-5,20}") but read
// as an unsigned pair, where "-5" wraps to 65531; set as a signed position again, it is -5 once more.
using Position = Pair;

inline const KeyWithDefault<Pair> ModelSizeLimits{"Editor/ModelSizeLimits", {1, 100}};
inline const KeyWithDefault<Size> NewModelDefaultSize{"Editor/NewModelDefaultSize", {8, 8, 8}};
inline const KeyWithDefault<Color> ModelCeilingColor{"Editor/ModelCeilingColor", {0, 255, 0}};
inline const KeyWithDefault<Color> ModelGridColor{"Editor/ModelGridColor", {150, 150, 150}};
inline const KeyWithDefault<Margin> BrickHoverHighlightMargin{"Editor/BrickHoverHighlightMargin", {0.05f, 0.05f, 0.05f}};
inline const KeyWithDefault<Color> BrickHoverHighlightColor{"Editor/BrickHoverHighlightColor", {0, 255, 127}};
inline const KeyWithDefault<Margin> BrickSelectedHighlightMargin{"Editor/BrickSelectedHighlightMargin", {0.02f, 0.02f, 0.02f}};
inline const KeyWithDefault<Color> BrickSelectedHighlightColor{"Editor/BrickSelectedHighlightColor", {255, 255, 255}};
inline const KeyWithDefault<Margin> PositionHighlightMargin{"Editor/PositionHighlightMargin", {-0.02f, -0.02f, -0.02f}};
inline const KeyWithDefault<Color> PositionHighlightColor{"Editor/PositionHighlightColor", {255, 127, 0}};
inline const KeyWithDefault<Margin> ReplaceHighlightMargin{"Editor/ReplaceHighlightMargin", {0.02f, 0.02f, 0.02f}};
inline const KeyWithDefault<Color> ReplaceHighlightColor{"Editor/ReplaceHighlightColor", {255, 64, 0}};
inline const KeyWithDefault<Color> PaletteInactiveBorder{"Editor/PaletteInactiveBorder", {15, 15, 15}};
inline const KeyWithDefault<Color> PaletteActiveBorder{"Editor/PaletteActiveBorder", {220, 220, 220}};
// Times per second; read it through ReadRefreshPeriod (RefreshPeriod.h), which guards the division.
inline const KeyWithDefault<int> EditorUiRefreshRate{"Editor/EditorUiRefreshRate", 30};
inline const KeyWithDefault<Margin> EraseHighlightMargin{"Editor/EraseHighlightMargin", {0.05f, 0.05f, 0.05f}};
inline const KeyWithDefault<Color> EraseHighlightColor{"Editor/EraseHighlightColor", {255, 0, 0}};
inline const KeyWithDefault<Margin> OutOfModelHighlightMargin{"Editor/OutOfModelHighlightMargin", {0.0f, 0.0f, 0.0f}};
inline const KeyWithDefault<Color> OutOfModelHighlightColor{"Editor/OutOfModelHighlightColor", {192, 192, 0}};
inline const KeyWithDefault<Color> SolidBackgroundColor{"Editor/SolidBackgroundColor", {0, 0, 255}};
inline const KeyWithDefault<Position> PositionTools{"Editor/Position/Tools", {50, 50}};
inline const KeyWithDefault<Position> PositionRosetta{"Editor/Position/Rosetta", {200, 50}};
inline const KeyWithDefault<Position> PositionStudio{"Editor/Position/Studio", {350, 50}};
inline const KeyWithDefault<int> StudioLightAttached{"Editor/Studio/LightAttached", 1};
inline const KeyWithDefault<int> StudioLightModel{"Editor/Studio/LightModel", 1};
inline const KeyWithDefault<int> AutosavePeriodSeconds{"Editor/Autosave/PeriodSeconds", 60};
inline const KeyWithDefault<int> AutosaveCount{"Editor/Autosave/Count", 5};
inline const KeyWithDefault<int> EraseBrickDelayMs{"Editor/EraseBrickDelayMs", 333};
inline const KeyWithDefault<int> SpriteMakerViews{"Editor/SpriteMaker/Views", 8};
inline const KeyWithDefault<int> SpriteMakerYawAngle{"Editor/SpriteMaker/YawAngle", 30};
inline const KeyWithDefault<int> SpriteMakerMagnify{"Editor/SpriteMaker/Magnify", 1};
inline const KeyWithDefault<int> SpriteMakerShrink{"Editor/SpriteMaker/Shrink", 1};
inline const KeyWithDefault<Margin> ShellHighlightMargin{"Editor/ShellHighlightMargin", {-0.45f, -0.45f, -0.45f}};
inline const KeyWithDefault<Color> ShellHighlightColor{"Editor/ShellHighlightColor", {114, 194, 255}};
inline const KeyWithDefault<Margin> CavityHighlightMargin{"Editor/CavityHighlightMargin", {0.0f, 0.0f, 0.0f}};
inline const KeyWithDefault<Color> CavityHighlightColor{"Editor/CavityHighlightColor", {255, 63, 168}};
inline const KeyWithDefault<Margin> OccupiedHighlightMargin{"Editor/OccupiedHighlightMargin", {0.02f, 0.02f, 0.02f}};
inline const KeyWithDefault<Color> OccupiedHighlightColor{"Editor/OccupiedHighlightColor", {31, 48, 119}};
inline const KeyWithDefault<Margin> OutsideHighlightMargin{"Editor/OutsideHighlightMargin", {-0.48f, -0.48f, -0.48f}};
inline const KeyWithDefault<Color> OutsideHighlightColor{"Editor/OutsideHighlightColor", {65, 119, 97}};

// Blueprint's colour of the shadow look, whose complement marks the floor. Blueprint reads the same
// text as three integers; the editor reads it as three numbers and truncates them.
inline const KeyWithDefault<Vyko::three_dimensional_coordinate<float>> ShadowBrickColor{"Model/ShadowBrickColor",
                                                                                        {152.0f, 120.0f, 153.0f}};
} // namespace Editor::Settings
