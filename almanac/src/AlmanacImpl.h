#pragma once
#include "BuiltInConstants.h"

#include <almanac/Almanac.h>

namespace Config
{
// Not final: the single-value getters go through the list getters' virtual slots, so a class
// that overrides a list getter changes its single-value getter too.
class AlmanacImpl : public SAlmanac
{
public:
    AlmanacImpl();
    // Copies the reals, the texts, then both integer tables; a key already present keeps its list.
    explicit AlmanacImpl(const ConstantTables& tables);

    std::int32_t GetInteger(const std::string& key) override;
    float GetReal(const std::string& key) override;
    std::string GetString(const std::string& key) override;

    std::vector<std::int32_t> GetIntegers(const std::string& key, std::int32_t minCount) override;
    std::vector<float> GetReals(const std::string& key, std::int32_t minCount) override;
    std::vector<std::string> GetStrings(const std::string& key, std::int32_t minCount) override;

private:
    ConstantTable<std::int32_t> m_integers;
    ConstantTable<float> m_reals;
    ConstantTable<std::string> m_texts;
};
} // namespace Config
