#pragma once
// The one-pixel outline of a rectangle, under the overlay lines kind.
#include "CornerColoured.h"

#include <trellis/Frame.h>

namespace Ui
{
class Frame final : public IFrame, public CornerColoured
{
public:
    explicit Frame(const FrameDescription& description);

    void SetColor(const Color& color) override;
    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    std::uint8_t GetZDepth() const override;
};

boost::intrusive_ptr<IFrame> MakeFrame(const FrameDescription& description);
} // namespace Ui
