#pragma once
// A font request: which opened family, at what pixel size, in what colour. A plain value; the
// user interface hands its text style over in this layout.
#include <common/Rgb.h>

#include <string>

namespace Tools
{
struct FontSpec
{
    // A name the font access has opened ("Lato").
    std::string m_family;
    unsigned char m_size = 0;
    Common::Rgb m_color;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
} // namespace Tools
