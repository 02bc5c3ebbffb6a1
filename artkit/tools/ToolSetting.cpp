/*
 * Routes log messages to the terminal and counts errors, so that Finish can turn any logged error
 * into a failing exit status.
 */
#include "ToolSetting.h"

#include <iostream>

namespace Tools
{
void ToolLog::Error(const std::string& text)
{
    ++m_errors;
    std::cerr << "error: " << text << "\n";
}

void ToolLog::Warning(const std::string& text)
{
    std::cerr << "warning: " << text << "\n";
}

void ToolLog::Message(const std::string& text)
{
    std::cout << text << "\n";
}

ToolSetting::ToolSetting(std::string program)
    : m_program(std::move(program)),
      m_totem(Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem())),
      m_log(new ToolLog()),
      m_logHandle(Vyko::Singleton<Common::Log::SMessageLog>::Create(m_log))
{
}

int ToolSetting::Finish(const std::string& done) const
{
    // An error logged anywhere during the run overrides success: Finish returns 1 and prints the
    // count instead of the done message.
    if (m_log->Errors() > 0)
    {
        return Fail(std::to_string(m_log->Errors()) + (m_log->Errors() == 1 ? " file" : " files") + " could not be written");
    }
    std::cout << done << "\n";
    return 0;
}

int ToolSetting::Fail(const std::string& reason) const
{
    std::cerr << m_program << ": " << reason << "\n";
    return 1;
}
} // namespace Tools
