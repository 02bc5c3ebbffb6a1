#include "FittedText.h"

#include <algorithm>

namespace UiWindows
{
namespace
{
constexpr wchar_t Ellipsis = L'\u2026';

std::wstring Elided(const std::wstring& text, std::size_t kept, Elision elision)
{
    if (elision == Elision::Start)
    {
        return Ellipsis + text.substr(text.size() - kept);
    }
    const std::size_t head = (kept + 1) / 2;
    return text.substr(0, head) + Ellipsis + text.substr(text.size() - (kept - head));
}

bool Fits(Ui::IText& label, const std::wstring& text, unsigned short width)
{
    label.SetText(text);
    label.Show();
    return label.GetSize().m_x <= width;
}
} // namespace

void FitText(Ui::IText& label, const std::wstring& text, unsigned short width, Elision elision)
{
    if (Fits(label, text, width))
    {
        return;
    }
    // A first guess in proportion to the width, then one character less until it fits: glyphs
    // differ in width, so the guess may still be a little long.
    const std::size_t guess = text.size() * width / std::max<unsigned short>(label.GetSize().m_x, 1);
    for (std::size_t kept = std::min(guess, text.size() - 1); kept > 0; --kept)
    {
        if (Fits(label, Elided(text, kept, elision), width))
        {
            return;
        }
    }
    Fits(label, std::wstring(1, Ellipsis), width);
}

std::size_t FittingLength(Ui::IText& label, const std::wstring& text, unsigned short width)
{
    if (Fits(label, text, width))
    {
        return text.size();
    }
    // The longest start that fits lies between low, which fits (or is the one character taken
    // anyway), and high.
    std::size_t low = std::min<std::size_t>(text.size(), 1);
    std::size_t high = text.size();
    while (low < high)
    {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (Fits(label, text.substr(0, middle), width))
        {
            low = middle;
        }
        else
        {
            high = middle - 1;
        }
    }
    return low;
}
} // namespace UiWindows
