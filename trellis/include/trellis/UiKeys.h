#pragma once
// The look-and-feel settings of the user interface, every one under a key that begins "Ui/".
// Header code, so modules that lay out widgets read the same keys without linking the widget
// library. A missing key is added with its default and written back at shut-down. Main thread
// only, like the configuration file.
#include <common/ConfigKeys.h>
#include <common/Rgb.h>

namespace Ui::Keys
{
using Common::Config::KeyWithDefault;
using CellPair = Vyko::two_dimensional_coordinate<unsigned short>;

// Pixels of one layout cell; sizes given in cells are multiplied by it and text heights derive
// from its height.
inline const KeyWithDefault<CellPair> FontCellSize{"Ui/Font/CellSize", {16, 16}};
inline const KeyWithDefault<Common::Rgb> BaseColor{"Ui/BaseColor", {60, 120, 180}};
inline const KeyWithDefault<Common::Rgb> DisabledColor{"Ui/DisabledColor", {60, 60, 60}};
inline const KeyWithDefault<Common::Rgb> ElevatedColor{"Ui/ElevatedColor", {180, 120, 60}};
inline const KeyWithDefault<Common::Rgb> NormalSecondaryColor{"Ui/NormalSecondaryColor", {30, 60, 90}};
inline const KeyWithDefault<Common::Rgb> BackgroundColor{"Ui/BackgroundColor", {15, 30, 45}};
// The frame around the widget under the cursor.
inline const KeyWithDefault<Common::Rgb> SelectionFrameColor{"Ui/SelectionFrameColor", {75, 200, 75}};
// The frame around the widget with the keyboard focus.
inline const KeyWithDefault<Common::Rgb> FocusFrameColor{"Ui/FocusFrameColor", {200, 75, 75}};
inline const KeyWithDefault<int> EditCursorBlinkRateMs{"Ui/EditCursorBlinkRateMs", 333};
inline const KeyWithDefault<std::string> FontDefault{"Ui/Font/Default", "Lato"};
// Text heights in thousandths of twice the cell height.
inline const KeyWithDefault<int> FontLargePermille{"Ui/Font/LargePermille", 750};
inline const KeyWithDefault<int> FontSmallPermille{"Ui/Font/SmallPermille", 400};
inline const KeyWithDefault<Common::Rgb> FontForeground{"Ui/Font/Foreground", {250, 250, 250}};
// The pressed text of a borderless text button.
inline const KeyWithDefault<Common::Rgb> FontBorderless{"Ui/Font/Borderless", {150, 150, 150}};
// Read (and so checked) by the text builders; nothing draws a shadow with it.
inline const KeyWithDefault<Common::Rgb> FontShadow{"Ui/Font/Shadow", {5, 5, 5}};
// Thousandths of the text panel's size.
inline const KeyWithDefault<CellPair> TextPanelMarginPermille{"Ui/TextPanel/MarginPermille", {125, 125}};
inline const KeyWithDefault<int> TextPanelLineSpacingPermille{"Ui/TextPanel/LineSpacingPermille", 125};
// Its low 8 bits count, capped at 50.
inline const KeyWithDefault<int> MaximumOpenWindows{"Ui/MaximumOpenWindows", 10};
} // namespace Ui::Keys

namespace Ui
{
// A colour key's value; one that is not three numbers from 0 to 255 between braces is fatal:
// "Failed to read configuration key: " + key + ".".
inline Common::Rgb ReadColorKey(Common::Config::SConfigFile& config, const Common::Config::KeyWithDefault<Common::Rgb>& key)
{
    return Common::Config::ReadKey(config, key);
}
} // namespace Ui
