#pragma once
// The editor's settings that are first read after activation (by a dialog as it opens, a new
// document's decoration, a tool's highlights), read once at activation too: a value that does not
// parse stops the start with its message, before any work, rather than ending the program in the
// middle of it. Main thread only.
namespace Editor
{
// Throws "Failed to read configuration key: " + key + "." for the first value that does not parse.
void CheckSettingsReadLater();
} // namespace Editor
