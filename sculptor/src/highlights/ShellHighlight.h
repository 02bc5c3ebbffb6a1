#pragma once
// The four pools that would mark a model's cells by class (outside, cavity, occupied, shell).
// Nothing asks them to show cells yet; made with every document, so their settings enter the
// configuration with their defaults. Held reference counted by the editor. Main thread only.
#include "highlights/PooledBoxes.h"

#include <blueprint/Model.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <memory>

namespace Editor
{
class ShellHighlight : public Vyko::Intrudable
{
public:
    enum CellClass : std::uint32_t
    {
        Outside = 0,
        Cavity = 1,
        Occupied = 2,
        Shell = 3,
    };

    explicit ShellHighlight(boost::intrusive_ptr<Model::IModel> model);

    const std::map<std::uint32_t, std::shared_ptr<PooledBoxes>>& Pools() const { return m_pools; }

private:
    boost::intrusive_ptr<Model::IModel> m_model;
    std::map<std::uint32_t, std::shared_ptr<PooledBoxes>> m_pools;
};
} // namespace Editor
