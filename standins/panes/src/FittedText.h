#pragma once
// Texts that must stay inside their box: shortened with an ellipsis until they fit. Main thread
// only.
#include <trellis/Text.h>

#include <string>

namespace UiWindows
{
enum class Elision
{
    // "my_lon…el.lum_brk": keeps a file name's start and its extension.
    Middle,
    // "…/content/models": keeps a path's last folders.
    Start,
};

// The whole text when it fits width pixels, else as much of it as fits around one "…". The text
// is shown (laid out) to be measured, so call it while its window is shown or about to be.
void FitText(Ui::IText& label, const std::wstring& text, unsigned short width, Elision elision);
} // namespace UiWindows
