#include "ConfigFileImpl.h"

#include <bedrock/MessageLog.h>
#include <common/ContentPaths.h>
#include <toolbelt/FileHelpers.h>
#include <toolbelt/Guid.h>
#include <toolbelt/Singleton.h>

#include <boost/lexical_cast.hpp>
#include <boost/spirit/include/classic_assign_actor.hpp>
#include <boost/spirit/include/classic_core.hpp>

#include <filesystem>
#include <fstream>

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

// The whole text goes to a fresh file beside the target that then replaces it in one rename, so
// a crash or a full disk while writing never leaves a half-written file in its place.
bool ReplaceFile(const std::filesystem::path& target, const std::string& content)
{
    const auto temporary = target.parent_path() / (target.filename().string() + "." + Vyko::CreateGuid() + ".tmp");
    {
        std::ofstream stream(temporary, std::ios::out | std::ios::trunc);
        if (!stream)
        {
            return false;
        }
        stream << content;
        stream.close();
        if (!stream)
        {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error)
    {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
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

void ConfigFileImpl::WriteFile(const Config::ValueMap& values, const std::string& path)
{
    if (!ReplaceFile(path, ToText(values)))
    {
        LogError("File '" + path + "' write error.");
    }
}

std::string ConfigFileImpl::ToText(const Config::ValueMap& values)
{
    std::string text;
    for (const auto& [key, value] : values)
    {
        text += key + " = " + value + "\n";
    }
    return text;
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
