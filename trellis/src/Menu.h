#pragma once
// The two menus: the menu bar, a row of icon buttons, and the pop-up menu, a column of text
// buttons, each with thin separator panels after chosen options. They only hold, show, stack and
// move their parts; the options keep their own pressed or released state.
#include "CompositeWidget.h"
#include "WidgetId.h"

#include <trellis/Button.h>
#include <trellis/MenuBar.h>
#include <trellis/Panel.h>
#include <trellis/PopUpMenu.h>
#include <trellis/TextButton.h>
#include <trellis/WidgetVisitor.h>

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ui
{
template <class Interface, class Option>
class Menu final : public Interface, public CompositeWidget
{
public:
    using OptionList = std::vector<boost::intrusive_ptr<Option>>;
    using SeparatorList = std::vector<boost::intrusive_ptr<IPanel>>;

    // The menu bar runs along x, the pop-up menu along y.
    static constexpr bool Horizontal = std::is_same_v<Interface, IMenuBar>;

    Menu(OptionList options, SeparatorList separators, std::uint16_t z, std::string name)
        : CompositeWidget(NextWidgetId(), std::move(name), z), m_options(std::move(options)),
          m_separators(std::move(separators))
    {
    }

    OptionList GetOptions() const override { return m_options; }
    std::size_t GetOptionCount() const override { return m_options.size(); }

    void Accept(ConstWidgetVisitor& visitor) const override { visitor.Visit(static_cast<const Interface&>(*this)); }
    void Accept(WidgetVisitor& visitor) override { visitor.Visit(static_cast<Interface&>(*this)); }

    // The editor shows its menu bar every frame: the parts are walked in place, with no list made.
    void Show() override
    {
        if (IsClosed())
        {
            return;
        }
        ForEachPart([](IWidget& part) { part.Show(); });
    }

    void Hide() override
    {
        ForEachPart([](IWidget& part) { part.Hide(); });
    }

    // As the first option; an empty menu is never shown.
    bool IsShown() const override { return !IsClosed() && !m_options.empty() && m_options.front()->IsShown(); }
    std::uint8_t GetZDepth() const override { return m_options.empty() ? 0 : m_options.front()->GetZDepth(); }

    // The options at z, the separators one level behind.
    void SetZ(std::uint16_t z) override
    {
        m_z = z;
        for (const auto& option : m_options)
        {
            option->SetZ(z);
        }
        for (const auto& separator : m_separators)
        {
            separator->SetZ(static_cast<std::uint16_t>(z + 1));
        }
    }

    // The options in order, then the separators in order.
    std::vector<IWidget*> GetChildren() override
    {
        std::vector<IWidget*> children;
        children.reserve(m_options.size() + m_separators.size());
        ForEachPart([&children](IWidget& part) { children.push_back(&part); });
        return children;
    }
    using CompositeWidget::GetChildren;

    // From the first option's corner to the far side of the last, which all options' sizes share.
    Pixels GetSize() const override
    {
        if (m_options.empty())
        {
            return {};
        }
        const Pixels first = m_options.front()->GetSize();
        const Pixels firstAt = m_options.front()->GetPosition();
        const Pixels lastAt = m_options.back()->GetPosition();
        if constexpr (Horizontal)
        {
            return {static_cast<unsigned short>(first.m_x - firstAt.m_x + lastAt.m_x), first.m_y};
        }
        else
        {
            return {first.m_x, static_cast<unsigned short>(first.m_y - firstAt.m_y + lastAt.m_y)};
        }
    }

private:
    // The options in order, then the separators in order.
    template <class Action>
    void ForEachPart(Action&& action) const
    {
        for (const auto& option : m_options)
        {
            action(*option);
        }
        for (const auto& separator : m_separators)
        {
            action(*separator);
        }
    }

    OptionList m_options;
    SeparatorList m_separators;
};

using MenuBar = Menu<IMenuBar, IButton>;
using PopUpMenu = Menu<IPopUpMenu, ITextButton>;

// Both read "Ui/Font/CellSize" and the separators' "Ui/NormalSecondaryColor" first; an unreadable
// one is fatal and builds nothing. The options' builders' errors pass through.
boost::intrusive_ptr<IMenuBar> MakeMenuBar(const MenuBarDescription& description);
boost::intrusive_ptr<IPopUpMenu> MakePopUpMenu(const PopUpMenuDescription& description);
} // namespace Ui
