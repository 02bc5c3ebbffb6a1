#pragma once
// Texts that must stay inside their box: shortened with an ellipsis until they fit. Main thread
// only.
#include <trellis/Text.h>

#include <cstddef>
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

// How many of the text's first characters fit width pixels, shown on the label, and at least one
// of a text that has any, so that breaking a text into such pieces always moves on. The label is
// left showing some part of the text; set the text it is to show afterwards.
std::size_t FittingLength(Ui::IText& label, const std::wstring& text, unsigned short width);
} // namespace UiWindows
