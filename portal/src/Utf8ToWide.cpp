/*
 * Decodes UTF-8 text to a wide string; an empty result, empty input included, throws with the text
 * quoted.
 */
#include <portal/Utf8ToWide.h>

#include <common/ApplicationErrorException.h>
#include <toolbelt/Utf8.h>

namespace Window
{
std::wstring Utf8ToWide(const std::string& text)
{
    auto wide = Vyko::DecodeUtf8(text);
    if (wide.empty())
    {
        throw Common::ApplicationErrorException("Failed to decode UTF-8 string: " + text);
    }
    return wide;
}
} // namespace Window
