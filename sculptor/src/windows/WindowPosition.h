#pragma once
// Floating windows open where the user left them: the position is read from its key when the
// window is built and written back as text when the window goes. Main thread only.
#include "base/EditorSettings.h"

#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>

namespace Editor
{
// Read as an unsigned pair: "{-5,20}" gives (65531, 20), which places the window 5 pixels left of
// the screen's edge again. An unreadable value throws "Failed to read configuration key: " + key + ".".
Ui::Pixels ReadWindowPosition(const Settings::KeyWithDefault<Settings::Position>& key);
// Stores the window's position under the key, signed, as a user would write it; the configuration
// reaches its file when it is saved or destroyed.
void SaveWindowPosition(const Settings::KeyWithDefault<Settings::Position>& key, const Ui::IRectangular& window);
} // namespace Editor
