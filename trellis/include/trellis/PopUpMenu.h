#pragma once
// A column of text buttons, top to bottom, with thin separators after chosen options. It keeps no
// selection: a pressed option stays pressed until its owner releases it. Handed out as a counted
// reference; it owns its options. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/TextButton.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Ui
{
struct PopUpMenuDescription
{
    std::string m_name;
    std::vector<std::wstring> m_options;
    // Indices of the options a separator follows, counted modulo 256; none follows the last.
    std::set<std::uint8_t> m_separators;
    // Of one option.
    Cells m_cells;
    std::uint16_t m_z = 0;
};

class VYKO_API IPopUpMenu : public virtual IWidget, public virtual IRectangular
{
public:
    // The same buttons every time, in building order.
    virtual std::vector<boost::intrusive_ptr<ITextButton>> GetOptions() const = 0;
    virtual std::size_t GetOptionCount() const = 0;
};
} // namespace Ui
