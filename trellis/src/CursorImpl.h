/*
 * Declares the cursor service, whose tracer and button callbacks and whose Update share the
 * hovered ids, the hover point and the repeat state. Moves and presses set them, and Update reads
 * them to repeat hover visits.
 */
#pragma once
// The cursor image that follows the pointer, and the selection frame around the button under it.
#include <portal/ButtonReactor.h>
#include <portal/CursorTracer.h>
#include <trellis/Cursor.h>
#include <trellis/Frame.h>
#include <trellis/Image.h>

#include <toolbelt/Repeater.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace Ui
{
class CursorImpl final : public SCursor
{
public:
    CursorImpl();
    ~CursorImpl() override;

    void SetShape(std::uint32_t iconId) override;
    void Update() override;
    void Hide() override;
    Vyko::two_dimensional_coordinate<float> GetNormalizedPosition() const override;
    Vyko::two_dimensional_coordinate<short> GetPosition() const override;

    // For tests: the frame that marks the button under the pointer, and the current image.
    IFrame& GetSelectionFrame() const { return *m_selectionFrame; }
    IImage& GetImage() const { return *m_image; }
    IImage& GetImageOf(CursorShape shape) const { return *m_images.at(static_cast<std::uint32_t>(shape)); }

private:
    // Sentinel for no hovered widget or window; it is never compared against a real id from these
    // files.
    static constexpr std::uint64_t None = std::numeric_limits<std::uint64_t>::max();

    bool OnCursorMoved(Vyko::two_dimensional_coordinate<short> point);
    bool TrackHover();
    void StopHover();

    boost::intrusive_ptr<Window::ICursorTracer> m_cursorTracer;
    boost::intrusive_ptr<Window::IButtonReactor> m_leftButton;
    // Always one of the entries of m_images once the constructor has run.
    boost::intrusive_ptr<IImage> m_image;
    boost::intrusive_ptr<IFrame> m_selectionFrame;
    std::uint64_t m_hoveredWidgetId = None;
    std::uint64_t m_hoveredWindowId = None;
    std::map<std::uint32_t, boost::intrusive_ptr<IImage>> m_images;
    // Empty when nothing interactable lies under the pointer; Update then does nothing.
    std::optional<Vyko::two_dimensional_coordinate<short>> m_hoverPoint;
    Vyko::two_dimensional_coordinate<short> m_position{0, 0};
    Vyko::Repeater m_repeater{350, 50};
    // Fed to m_repeater on every Update. TrackHover sets it to Pressed, Update sets it to Held,
    // and StopHover or a drag resets it to Idle.
    Vyko::RepeatState m_repeatState = Vyko::RepeatState::Idle;
};
} // namespace Ui
