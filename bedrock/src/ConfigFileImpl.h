/*
 * Keeps the configuration as one map from key text to value text, filled by merging parsed files
 * and written back whole. Each Load overwrites keys it shares with earlier files. The getters that
 * take a default add missing keys, so those defaults are written out too.
 */
#pragma once
#include <bedrock/ConfigFile.h>

namespace Common
{
class ConfigFileImpl final : public Config::SConfigFile
{
public:
    // Reads content/config/config.txt, then user.txt over it; config.txt is written back.
    ConfigFileImpl();
    ~ConfigFileImpl() override;

    Config::ValueMap Parse(const std::string& content, const std::string& fileName) override;
    Config::ValueMap ReadFile(Vyko::SharedPath path) override;
    Config::ValueMap ReadFile(const std::string& path) override;
    bool Load(const std::string& path) override;
    void Save() override;
    void WriteFile(const Config::ValueMap& values, const Vyko::SharedPath& path) override;
    void WriteFile(const Config::ValueMap& values, const std::string& path) override;
    std::string ToText(const Config::ValueMap& values) override;
    std::string GetOrAdd(const std::string& key, const std::string& defaultText) override;
    boost::optional<std::string> Find(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::int32_t GetOrAddInt(const std::string& key, std::int32_t defaultValue) override;

private:
    Config::ValueMap m_values;
    // Each Load points it at the file just read, so a Save after Load writes there. The
    // constructor points it back at config.txt once both files are read.
    std::string m_writeBackPath;
};
} // namespace Common
