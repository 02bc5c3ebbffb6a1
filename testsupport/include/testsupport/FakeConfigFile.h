#pragma once
// An in-memory configuration: values live in a map the test can preset and inspect; nothing is
// read from or written to disk.
#include <bedrock/ConfigFile.h>

#include <string>
#include <vector>

namespace Test
{
class FakeConfigFile final : public Common::Config::SConfigFile
{
public:
    FakeConfigFile() = default;
    explicit FakeConfigFile(Common::Config::ValueMap values) : m_values(std::move(values)) {}

    Common::Config::ValueMap Parse(const std::string&, const std::string&) override { return {}; }
    Common::Config::ValueMap ReadFile(Vyko::SharedPath) override { return {}; }
    Common::Config::ValueMap ReadFile(const std::string&) override { return {}; }
    bool Load(const std::string&) override { return true; }
    void Save() override {}
    void WriteFile(const Common::Config::ValueMap&, const Vyko::SharedPath&) override {}
    void WriteFile(const Common::Config::ValueMap&, const std::string&) override {}
    std::string ToText(const Common::Config::ValueMap&) override { return {}; }

    std::string GetOrAdd(const std::string& key, const std::string& defaultText) override;
    boost::optional<std::string> Find(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override { m_values[key] = value; }
    void SetInt(const std::string& key, std::int32_t value) override { m_values[key] = std::to_string(value); }
    std::int32_t GetOrAddInt(const std::string& key, std::int32_t defaultValue) override;

    const Common::Config::ValueMap& Values() const { return m_values; }
    // Every key asked for through GetOrAdd and GetOrAddInt, in order, repeats included.
    const std::vector<std::string>& Asked() const { return m_asked; }

private:
    Common::Config::ValueMap m_values;
    std::vector<std::string> m_asked;
};
} // namespace Test
