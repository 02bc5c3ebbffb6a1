/*
 * Splits and joins slash-separated paths and peels elements off their front. Splitting keeps empty
 * elements, so PathToElements followed by ElementsToPath returns the input unchanged, including
 * leading, trailing or doubled slashes.
 */
#include <toolbelt/PathHelpers.h>

#include <algorithm>
#include <cstddef>

namespace Vyko
{
std::vector<std::string> PathToElements(const std::string& path)
{
    std::vector<std::string> elements;
    std::size_t begin = 0;
    for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', begin))
    {
        elements.push_back(path.substr(begin, slash - begin));
        begin = slash + 1;
    }
    elements.push_back(path.substr(begin));
    return elements;
}

std::string ElementsToPath(const std::vector<std::string>& elements)
{
    std::string path;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (i > 0)
        {
            path += '/';
        }
        path += elements[i];
    }
    return path;
}

std::pair<std::string, unsigned int> KeyAndNumber(const std::string& key)
{
    const auto lastNonDigit = key.find_last_not_of("0123456789");
    // digits is the index where the trailing run of digits starts. Example: "item12" gives
    // {"item", 12}, while "item0" and "item" stay whole with number 0.
    const auto digits = lastNonDigit == std::string::npos ? 0 : lastNonDigit + 1;
    if (digits == key.size())
    {
        return {key, 0};
    }
    const int number = std::stoi(key.substr(digits));
    if (number == 0)
    {
        return {key, 0};
    }
    return {key.substr(0, digits), static_cast<unsigned int>(number)};
}

std::string NibbleFirst(std::string& path)
{
    // Without a slash the whole path is returned and the argument is left empty.
    const auto slash = path.find('/');
    if (slash == std::string::npos)
    {
        std::string whole;
        whole.swap(path);
        return whole;
    }
    std::string first = path.substr(0, slash);
    path.erase(0, slash + 1);
    return first;
}

bool KeyAtStart(const std::string& key, const std::string& text)
{
    if (key.size() > text.size())
    {
        return false;
    }
    if (key.size() == text.size())
    {
        return key == text;
    }
    // Matches only whole elements: key "ab" matches "ab/c" but not "abc".
    return text.compare(0, key.size(), key) == 0 && text[key.size()] == '/';
}

std::string NibbleKey(const std::string& key, std::string& path)
{
    if (!KeyAtStart(key, path))
    {
        return {};
    }
    // The min covers a key equal to the whole path, where there is no slash left to remove.
    path.erase(0, std::min(key.size() + 1, path.size()));
    return key;
}
} // namespace Vyko
