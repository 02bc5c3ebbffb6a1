#pragma once
// Run-unique ids from a plain counter that starts at 1, in the service's text form. Simpler than
// the service: MakeUnique keeps leading id texts, and PushOverride gives nothing.
#include <bedrock/RuntimeUniqueId.h>

#include <string>

namespace Test
{
class FakeRuntimeUniqueId final : public Common::Unique::SRuntimeUniqueId
{
public:
    std::int64_t NextId() override { return ++m_last; }
    std::string NextIdText() override { return ToText(NextId()); }
    std::string ToText(std::int64_t id) override { return "/$" + std::to_string(id) + "#"; }
    std::string Compose(std::string_view text, std::int64_t id) override { return ToText(id) + std::string(text); }
    std::string MakeUnique(std::string_view text) override { return Compose(text, NextId()); }
    boost::intrusive_ptr<Common::IScopedIdOverride> PushOverride(std::int64_t) override { return nullptr; }

    // How many ids were handed out.
    std::int64_t Issued() const { return m_last; }

private:
    std::int64_t m_last = 0;
};
} // namespace Test
