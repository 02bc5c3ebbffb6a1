#pragma once
#include <cstdint>

namespace Window
{
class InputCollectorImpl;

// What every reactor shares: the modal level it was made at, its unique id, and the collector
// whose registries it leaves when it is destroyed.
class ReactorID
{
public:
    ReactorID(const ReactorID&) = delete;
    ReactorID& operator=(const ReactorID&) = delete;

    std::uint8_t Level() const { return m_level; }
    std::int64_t Id() const { return m_id; }

protected:
    // Throws the registry's missing-instance error without the runtime unique id service.
    ReactorID(InputCollectorImpl* collector, std::uint8_t level);
    // Returns once the reactor is out of every registry of the collector.
    virtual ~ReactorID();

private:
    std::uint8_t m_level;
    std::int64_t m_id;
    InputCollectorImpl* m_collector;
};
} // namespace Window
