#pragma once
// The keyed constants of the game world: each key ("Forest::MaximumSize") names a list of
// integers, reals or texts, fixed when the service is made. The host owns the one instance;
// getters return copies. Nothing changes after construction, so reads may come from any thread.
//
// This library links no other deliverable: it shares only header code with the rest.
#include <common/Export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Config
{
class VYKO_API SAlmanac
{
public:
    virtual ~SAlmanac() = default;

    // The first value of the list getter of the same type, asked with minCount 0.
    virtual std::int32_t GetInteger(const std::string& key) = 0;
    virtual float GetReal(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;

    // The stored list, padded with copies of its last value up to minCount and never cut; a
    // negative minCount counts as 0. Keys are compared byte for byte, and each type has its own
    // keys. An unknown key or an empty list throws Common::ApplicationErrorException.
    virtual std::vector<std::int32_t> GetIntegers(const std::string& key, std::int32_t minCount) = 0;
    virtual std::vector<float> GetReals(const std::string& key, std::int32_t minCount) = 0;
    virtual std::vector<std::string> GetStrings(const std::string& key, std::int32_t minCount) = 0;
};

// One call per process, also after the first instance is deleted: later calls throw
// Common::ApplicationErrorException. The caller owns the result.
VYKO_API SAlmanac* ManufactureConfig();
} // namespace Config
