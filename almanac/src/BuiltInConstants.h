#pragma once
// The constants every almanac starts with, as tables keyed by constant name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Config
{
template <class Value>
using ConstantTable = std::map<std::string, std::vector<Value>>;

// Integers come in two tables; where both name a key, the first one's list counts.
struct ConstantTables
{
    ConstantTable<float> m_reals;
    ConstantTable<std::string> m_texts;
    ConstantTable<std::int32_t> m_integers;
    ConstantTable<std::int32_t> m_moreIntegers;
};

// Filled when the library is loaded.
extern const ConstantTables BuiltInConstants;
} // namespace Config
