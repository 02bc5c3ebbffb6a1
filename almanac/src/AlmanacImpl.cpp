/*
 * Serves the almanac from three ordered maps, one per value type, which the constructor fills once
 * from a set of constant tables. Every list getter forwards to one template lookup that checks the
 * key, copies the stored list and pads it. The single-value getters ask their list getter with
 * minCount 0 and take its front element, which always exists because the lookup rejects empty
 * lists.
 */
#include "AlmanacImpl.h"

#include <common/ApplicationErrorException.h>

#include <cstddef>

namespace Config
{
namespace
{
// kind only builds the error texts; table is never changed, so concurrent look-ups read the same
// map.
template <class Value>
std::vector<Value> Lookup(const ConstantTable<Value>& table, const char* kind, const std::string& key,
                          std::int32_t minCount)
{
    const auto found = table.find(key);
    if (found == table.end())
    {
        throw Common::ApplicationErrorException(std::string(kind) + " constant '" + key +
                                                "' was requested, but not found.");
    }
    // Thrown before any copy, so the front() calls of the single-value getters never meet an empty
    // vector.
    if (found->second.empty())
    {
        throw Common::ApplicationErrorException(std::string(kind) + " constant '" + key + "' has no value.");
    }
    std::vector<Value> values = found->second;
    // The cast runs only for a positive count, so a negative minCount never turns into a huge
    // size; stored {64, 64} with minCount 3 becomes {64, 64, 64}, with minCount 1 it stays {64,
    // 64}.
    if (minCount > 0 && values.size() < static_cast<std::size_t>(minCount))
    {
        // Copied out before resize, which may reallocate the vector that back() points into.
        const Value last = values.back();
        values.resize(static_cast<std::size_t>(minCount), last);
    }
    return values;
}
} // namespace

AlmanacImpl::AlmanacImpl() : AlmanacImpl(BuiltInConstants) {}

AlmanacImpl::AlmanacImpl(const ConstantTables& tables)
{
    // map::insert leaves a key that is already present untouched.
    m_reals.insert(tables.m_reals.begin(), tables.m_reals.end());
    m_texts.insert(tables.m_texts.begin(), tables.m_texts.end());
    m_integers.insert(tables.m_integers.begin(), tables.m_integers.end());
    // Inserted after m_integers, so for a key in both the first table wins: stored {1, 2} beats
    // {3}.
    m_integers.insert(tables.m_moreIntegers.begin(), tables.m_moreIntegers.end());
}

std::int32_t AlmanacImpl::GetInteger(const std::string& key)
{
    return GetIntegers(key, 0).front();
}

float AlmanacImpl::GetReal(const std::string& key)
{
    return GetReals(key, 0).front();
}

std::string AlmanacImpl::GetString(const std::string& key)
{
    return GetStrings(key, 0).front();
}

std::vector<std::int32_t> AlmanacImpl::GetIntegers(const std::string& key, std::int32_t minCount)
{
    return Lookup(m_integers, "Integer", key, minCount);
}

std::vector<float> AlmanacImpl::GetReals(const std::string& key, std::int32_t minCount)
{
    return Lookup(m_reals, "Real", key, minCount);
}

std::vector<std::string> AlmanacImpl::GetStrings(const std::string& key, std::int32_t minCount)
{
    return Lookup(m_texts, "String", key, minCount);
}
} // namespace Config
