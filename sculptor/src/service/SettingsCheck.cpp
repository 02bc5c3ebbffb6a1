#include "service/SettingsCheck.h"

#include "base/EditorSettings.h"
#include "windows/ModelSizeSettings.h"

namespace Editor
{
namespace
{
template <class... Keys>
void ReadEach(const Keys&... keys)
{
    (Common::Config::ReadKey(keys), ...);
}
} // namespace

void CheckSettingsReadLater()
{
    // The model sizes through the dialog's own readers, which take texts the plain one refuses.
    ReadModelSizeLimits();
    ReadNewModelDefaultSize();
    // Whole numbers are left out: one that does not parse falls back to its default.
    using namespace Settings;
    ReadEach(ModelCeilingColor, ModelGridColor, ShadowBrickColor, PaletteInactiveBorder, PaletteActiveBorder,
             BrickHoverHighlightMargin, BrickHoverHighlightColor, BrickSelectedHighlightMargin,
             BrickSelectedHighlightColor, PositionHighlightMargin, PositionHighlightColor, ReplaceHighlightMargin,
             ReplaceHighlightColor, EraseHighlightMargin, EraseHighlightColor, OutOfModelHighlightMargin,
             OutOfModelHighlightColor, ShellHighlightMargin, ShellHighlightColor, CavityHighlightMargin,
             CavityHighlightColor, OccupiedHighlightMargin, OccupiedHighlightColor, OutsideHighlightMargin,
             OutsideHighlightColor);
}
} // namespace Editor
