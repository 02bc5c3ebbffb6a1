/*
 * Declares the panel, which takes its interface from IPanel and its drawing from CornerColoured,
 * and the builder that hands one out under an intrusive pointer.
 */
#pragma once
// The filled rectangle, under the overlay triangles kind.
#include "CornerColoured.h"

#include <trellis/Panel.h>

namespace Ui
{
class Panel final : public IPanel, public CornerColoured
{
public:
    explicit Panel(const PanelDescription& description);

    void SetColor(const Color& color) override;
    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    std::uint8_t GetZDepth() const override;
};

boost::intrusive_ptr<IPanel> MakePanel(const PanelDescription& description);
} // namespace Ui
