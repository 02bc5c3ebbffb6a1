#pragma once
// Every setting of the system as text under a path-like key ("Window/Resolution"). Made once by
// the host, read from content/config/config.txt and then user.txt (which wins), written back to
// config.txt at shut-down. Main thread only.
#include <common/Export.h>
#include <toolbelt/SharedPath.h>

#include <boost/optional.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace Common::Config
{
using ValueMap = std::map<std::string, std::string>;

class VYKO_API SConfigFile
{
public:
    // Writes every value to the write-back path.
    virtual ~SConfigFile() = default;

    // Lines of key, "=", value; a line that does not parse is logged with fileName and skipped.
    virtual ValueMap Parse(const std::string& content, const std::string& fileName) = 0;
    // An empty map for a missing file.
    virtual ValueMap ReadFile(Vyko::SharedPath path) = 0;
    virtual ValueMap ReadFile(const std::string& path) = 0;
    // Makes path the write-back path and merges its pairs over the values; true also for a missing file.
    virtual bool Load(const std::string& path) = 0;
    virtual void Save() = 0;
    virtual void WriteFile(const ValueMap& values, const Vyko::SharedPath& path) = 0;
    virtual void WriteFile(const ValueMap& values, const std::string& path) = 0;
    virtual std::string ToText(const ValueMap& values) = 0;
    // The stored value; a missing key is first stored with defaultText.
    virtual std::string GetOrAdd(const std::string& key, const std::string& defaultText) = 0;
    virtual boost::optional<std::string> Find(const std::string& key) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    // The stored value as an integer; defaultValue when it does not convert.
    virtual std::int32_t GetOrAddInt(const std::string& key, std::int32_t defaultValue) = 0;
};
} // namespace Common::Config

namespace Common
{
// Throws "Multiple instances of SCOnfigFile" at a second call.
VYKO_API Config::SConfigFile* ManufactureConfigFile();
} // namespace Common
