#pragma once
// Encodes and writes finished sprites on one thread of its own, in the order they come, while the
// sprite run renders the next view: a written file waits for its disk, which the rendering need
// not. The files are the same as when saved in line, failures logged the same way. Made and
// dropped on the main thread; going, it waits for every file still queued.
#include <boost/intrusive_ptr.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Tools
{
class IPixelArray;
}

namespace Editor
{
class SpriteWriter
{
public:
    SpriteWriter();
    ~SpriteWriter();
    SpriteWriter(const SpriteWriter&) = delete;
    SpriteWriter& operator=(const SpriteWriter&) = delete;

    // Nobody may change the sprite any more. Saved in line when no thread could be had.
    void Save(boost::intrusive_ptr<Tools::IPixelArray> sprite, std::string path);

private:
    struct Job
    {
        boost::intrusive_ptr<Tools::IPixelArray> sprite;
        std::string path;
    };

    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_closing = false;
    // Last, so that it starts once everything it reads exists.
    std::thread m_thread;
};
} // namespace Editor
