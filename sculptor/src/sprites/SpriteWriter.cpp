#include "sprites/SpriteWriter.h"

#include <artkit/PixelArray.h>
#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>

#include <exception>
#include <system_error>
#include <utility>

namespace Editor
{
namespace
{
// Nothing may leave the thread: an escaping exception would end the program.
void SaveLogged(const Tools::IPixelArray& sprite, const std::string& path)
{
    try
    {
        sprite.SaveAsPng(path);
    }
    catch (const std::exception& error)
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error("Failed to write PNG file: " + path + ": " + error.what());
    }
}
} // namespace

SpriteWriter::SpriteWriter()
{
    try
    {
        m_thread = std::thread([this] { Run(); });
    }
    catch (const std::system_error&)
    {
        // No thread to be had: Save writes in line.
    }
}

SpriteWriter::~SpriteWriter()
{
    if (!m_thread.joinable())
    {
        return;
    }
    {
        const std::lock_guard lock(m_lock);
        m_closing = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SpriteWriter::Save(boost::intrusive_ptr<Tools::IPixelArray> sprite, std::string path)
{
    if (!m_thread.joinable())
    {
        SaveLogged(*sprite, path);
        return;
    }
    {
        const std::lock_guard lock(m_lock);
        m_jobs.push_back({std::move(sprite), std::move(path)});
    }
    m_wake.notify_one();
}

void SpriteWriter::Run()
{
    std::unique_lock lock(m_lock);
    while (true)
    {
        m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
        if (m_jobs.empty())
        {
            return;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        SaveLogged(*job.sprite, job.path);
        lock.lock();
    }
}
} // namespace Editor
