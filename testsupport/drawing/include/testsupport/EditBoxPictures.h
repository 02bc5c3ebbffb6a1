#pragma once
// What a picture shows of an edit box holding a text too long for it: whether the text keeps
// inside the box, and where the caret stands. Header code over the widget library's interfaces,
// for the headless stage's tests.
#include <artkit/PixelArray.h>
#include <testsupport/PictureChecks.h>
#include <trellis/EditBox.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace Test
{
// A name of that many letters, the alphabet over and over.
inline std::wstring LettersName(std::size_t length)
{
    std::wstring name;
    for (std::size_t index = 0; index < length; ++index)
    {
        name += static_cast<wchar_t>(L'a' + index % 26);
    }
    return name;
}

// Text pixels (TextPixels) in and beside an edit box of two cells' height, whose text is inset by
// about ten pixels.
struct EditBoxLook
{
    bool focused = false;
    // Right of the box, up to the given x.
    int beyond = 0;
    // Just inside the box's left edge.
    int start = 0;
    // Just before the text's room ends: the box's right inset, and while focused the caret.
    int end = 0;
    // Where the caret stands while focused, below the text's room.
    int caret = 0;
};

inline EditBoxLook LookAtEditBox(const Tools::IPixelArray& picture, const Ui::IEditBox& box, int beyondUntil)
{
    const int left = box.GetPosition().m_x;
    const int top = box.GetPosition().m_y;
    const int right = left + box.GetSize().m_x;
    const int height = box.GetSize().m_y;
    // The caret is a cell (16 pixels) wide.
    const int end = right - 10 - (box.HasFocus() ? 16 : 0);
    return {box.HasFocus(), TextPixels(picture, right, top, beyondUntil - right, height),
            TextPixels(picture, left + 10, top, 12, height), TextPixels(picture, end - 12, top, 12, height),
            TextPixels(picture, end, top + 18, 16, 8)};
}

// The text fills the box from edge to edge and nothing of it lies beyond; a focused box shows its
// caret inside.
inline testing::AssertionResult KeptInside(const EditBoxLook& look)
{
    if (look.beyond != 0 || look.start == 0 || look.end == 0 || (look.focused && look.caret <= 8))
    {
        return testing::AssertionFailure() << (look.focused ? "focused" : "unfocused") << " box: " << look.beyond
                                           << " text pixels beyond it, " << look.start << " at its start, " << look.end
                                           << " at its end, " << look.caret << " of the caret";
    }
    return testing::AssertionSuccess();
}
} // namespace Test
