#pragma once
// The one exception for errors the program cannot continue from. Header code: every library
// compiles the same definition; the host catches it, logs "(KOV) " + what() and exits with -1.
#include <common/Export.h>

#include <exception>
#include <string>

namespace Common
{
class VYKO_API ApplicationErrorException : public std::exception
{
public:
    explicit ApplicationErrorException(const std::string& message) : m_message(message) {}

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
} // namespace Common
