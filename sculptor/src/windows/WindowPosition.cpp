/*
 * Positions go into the shared configuration file singleton and come back through its key reader.
 */
#include "windows/WindowPosition.h"

#include <bedrock/ConfigFile.h>
#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

namespace Editor
{
Ui::Pixels ReadWindowPosition(const Settings::KeyWithDefault<Settings::Position>& key)
{
    return Common::Config::ReadKey(key);
}

void SaveWindowPosition(const Settings::KeyWithDefault<Settings::Position>& key, const Ui::IRectangular& window)
{
    const Ui::Pixels position = window.GetPosition();
    // Each 16-bit coordinate becomes a short, so 65531 is written as -5, the text
    // ReadWindowPosition turns back into 65531.
    const Ui::SignedPixels signedPosition{static_cast<short>(position.m_x), static_cast<short>(position.m_y)};
    Vyko::Singleton<Common::Config::SConfigFile>::Instance()->Set(key.name, Vyko::CoordinateToText(signedPosition));
}
} // namespace Editor
