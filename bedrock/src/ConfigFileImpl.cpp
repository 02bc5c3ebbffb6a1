#include "ConfigFileImpl.h"

#include <bedrock/MessageLog.h>
#include <common/ContentPaths.h>
#include <toolbelt/AtomicWrite.h>
#include <toolbelt/FileHelpers.h>
#include <toolbelt/Singleton.h>

#include <boost/lexical_cast.hpp>
#include <boost/spirit/include/classic_assign_actor.hpp>
#include <boost/spirit/include/classic_core.hpp>

#include <filesystem>
#include <ostream>
#include <sstream>

namespace Common
{
namespace
{
namespace spirit = boost::spirit::classic;

// The grammar is built once at load. Its actions need fixed targets, so a match leaves the key
// and the value in these two texts; this is why two parses must never run at the same time.
std::string g_matchedKey;
std::string g_matchedValue;

// Spelled out rather than alnum_p/space_p so that the accepted bytes do not depend on a locale.
const spirit::rule<> g_keyRule =
    *(spirit::range_p('a', 'z') | spirit::range_p('A', 'Z') | spirit::range_p('0', '9') | spirit::ch_p('_') |
      spirit::ch_p('/') | spirit::ch_p('\\'));
const spirit::rule<> g_blank = spirit::ch_p(' ') | '\t' | '\v' | '\f' | '\r' | '\n';
const spirit::rule<> g_lineRule = g_keyRule[spirit::assign_a(g_matchedKey)] >> *g_blank >> '=' >> *g_blank >>
                                  (*spirit::anychar_p)[spirit::assign_a(g_matchedValue)];

std::string ConfigFilePath(const std::string& fileName)
{
    return Paths::ConfigFolder + "/" + fileName;
}

void LogError(const std::string& text)
{
    Vyko::Singleton<Log::SMessageLog>::Instance()->Error(text);
}

// The written form: one "key = value" line per pair, in key order.
void WritePairs(std::ostream& stream, const Config::ValueMap& values)
{
    for (const auto& [key, value] : values)
    {
        stream << key << " = " << value << "\n";
    }
}
} // namespace

ConfigFileImpl::ConfigFileImpl()
{
    const auto configPath = ConfigFilePath(Paths::ConfigFileName);
    Load(configPath);
    const auto userPath = ConfigFilePath(Paths::UserConfigFileName);
    std::error_code ignored;
    if (std::filesystem::exists(userPath, ignored))
    {
        Load(userPath);
    }
    // user.txt only ever overrides; everything, its values included, is written to config.txt.
    m_writeBackPath = configPath;
}

ConfigFileImpl::~ConfigFileImpl()
{
    WriteFile(m_values, m_writeBackPath);
}

Config::ValueMap ConfigFileImpl::Parse(const std::string& content, const std::string& fileName)
{
    Config::ValueMap result;
    std::size_t position = 0;
    std::size_t lineNumber = 0;
    bool more = !content.empty();
    while (more)
    {
        ++lineNumber;
        const auto lineFeed = content.find('\n', position);
        more = lineFeed != std::string::npos;
        std::string line = content.substr(position, more ? lineFeed - position : std::string::npos);
        position = lineFeed + 1;
        while (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (line.empty())
        {
            continue;
        }
        // Parsing the C string stops at the first NUL, which thus ends the line.
        if (spirit::parse(line.c_str(), g_lineRule).full)
        {
            result[g_matchedKey] = g_matchedValue;
        }
        else
        {
            LogError("Syntax error reading configuration file: " + fileName + " at line: " + std::to_string(lineNumber) +
                     " content: " + line + ".");
        }
    }
    return result;
}

Config::ValueMap ConfigFileImpl::ReadFile(Vyko::SharedPath path)
{
    return Parse(Vyko::ReadWholeFileToString(path), path.String());
}

Config::ValueMap ConfigFileImpl::ReadFile(const std::string& path)
{
    return ReadFile(Vyko::SharedPath::NewWrapped(std::filesystem::path(path)));
}

bool ConfigFileImpl::Load(const std::string& path)
{
    m_writeBackPath = path;
    for (auto& [key, value] : ReadFile(path))
    {
        m_values[key] = std::move(value);
    }
    return true;
}

void ConfigFileImpl::Save()
{
    WriteFile(m_values, m_writeBackPath);
}

void ConfigFileImpl::WriteFile(const Config::ValueMap& values, const Vyko::SharedPath& path)
{
    WriteFile(values, path.String());
}

// Replaced as a whole, so a crash or a full disk at shut-down never leaves the settings half
// written; a config.txt that is a link stays one, and a private one stays private.
void ConfigFileImpl::WriteFile(const Config::ValueMap& values, const std::string& path)
{
    const auto written = Vyko::WriteFileAtomically(path, [&values](std::ostream& stream) { WritePairs(stream, values); });
    if (!written)
    {
        LogError("File '" + path + "' write error.");
        LogError(written.reason);
    }
}

std::string ConfigFileImpl::ToText(const Config::ValueMap& values)
{
    std::ostringstream text;
    WritePairs(text, values);
    return text.str();
}

std::string ConfigFileImpl::GetOrAdd(const std::string& key, const std::string& defaultText)
{
    return m_values.try_emplace(key, defaultText).first->second;
}

boost::optional<std::string> ConfigFileImpl::Find(const std::string& key)
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
    {
        return boost::none;
    }
    return found->second;
}

void ConfigFileImpl::Set(const std::string& key, const std::string& value)
{
    m_values[key] = value;
}

void ConfigFileImpl::SetInt(const std::string& key, std::int32_t value)
{
    Set(key, std::to_string(value));
}

// A stored text that does not convert stays as the user wrote it; only the result falls back.
std::int32_t ConfigFileImpl::GetOrAddInt(const std::string& key, std::int32_t defaultValue)
{
    std::int32_t value = 0;
    if (!boost::conversion::try_lexical_convert(GetOrAdd(key, std::to_string(defaultValue)), value))
    {
        return defaultValue;
    }
    return value;
}
} // namespace Common
