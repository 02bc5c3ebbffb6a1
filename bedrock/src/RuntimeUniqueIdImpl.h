#pragma once
#include <bedrock/RuntimeUniqueId.h>

#include <vector>

namespace Common::Unique
{
class RuntimeUniqueIdImpl final : public SRuntimeUniqueId
{
public:
    RuntimeUniqueIdImpl();

    std::int64_t NextId() override;
    std::string NextIdText() override;
    std::string ToText(std::int64_t id) override;
    std::string Compose(std::string_view text, std::int64_t id) override;
    std::string MakeUnique(std::string_view text) override;
    boost::intrusive_ptr<IScopedIdOverride> PushOverride(std::int64_t start) override;

private:
    // The innermost counter, the one in use, is the last.
    std::vector<std::int64_t> m_counters;
};

// Pops the innermost counter when released; overrides are released in reverse order of creation.
class ScopedOverride final : public IScopedIdOverride
{
public:
    explicit ScopedOverride(std::vector<std::int64_t>& counters) : m_counters(&counters) {}
    ~ScopedOverride() override;

private:
    std::vector<std::int64_t>* m_counters;
};
} // namespace Common::Unique
