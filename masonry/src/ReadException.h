#pragma once
// Why a brick-model text could not be read; the service catches it and logs its message.
#include <exception>
#include <string>
#include <utility>

namespace Brick
{
class ReadException : public std::exception
{
public:
    explicit ReadException(std::string message) : m_message(std::move(message)) {}

    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
} // namespace Brick
