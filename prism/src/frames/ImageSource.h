#pragma once
// Where a pacer's frames go: a fixed number of target image sets, each named by a frame key (a
// runtime unique id, never an image index), handed out one at a time and handed back once drawn.
// The window's swap chain and the offline frame each implement it. Reference counted; main thread
// only.
#include <toolbelt/Intrudable.h>

#include <vulkan/vulkan.h>

#include <common/ApplicationErrorException.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vulkan
{
// One target image with the attachments a frame draws into beside it. The multisample image and
// view are null while multisampling is off, which it always is.
struct ImageSet
{
    VkImage m_image = VK_NULL_HANDLE;
    VkImageView m_view = VK_NULL_HANDLE;
    VkFormat m_format = VK_FORMAT_R8G8B8A8_SRGB;
    VkImage m_multisampleImage = VK_NULL_HANDLE;
    VkImageView m_multisampleView = VK_NULL_HANDLE;
    VkImage m_depthImage = VK_NULL_HANDLE;
    VkImageView m_depthView = VK_NULL_HANDLE;
};

class IImageSource : public Vyko::Intrudable
{
public:
    virtual std::uint32_t GetImageCount() const = 0;
    // Ascending.
    virtual std::vector<std::uint64_t> GetImageIds() const = 0;
    // Throws for a key the source does not hold.
    virtual const ImageSet& GetImage(std::uint64_t frameKey) const = 0;
    // The image set to draw into next; the source signals the semaphore once the image may be
    // written (null: nothing to signal). Nothing when no image can be had now.
    virtual std::optional<std::uint64_t> Acquire(VkSemaphore available) = 0;
    // Hands a drawn set back once the semaphore is signalled (null: the frame is already done).
    virtual void Release(VkSemaphore finished, std::uint64_t frameKey) = 0;
    virtual VkExtent2D GetExtent() const = 0;
    // Different for every source made, so a pacer sees when its source was replaced.
    virtual std::uint64_t GetGeneration() const = 0;
    // The source no longer fits its target (a window's swap chain out of date or suboptimal): the
    // caller replaces it once any set it drew into is handed back.
    virtual bool NeedsRebuild() const = 0;
};

// What both sources do with their sets by frame key: the keys in ascending order, and one set,
// where a key not held throws the source's own message.
using ImageSets = std::map<std::uint64_t, ImageSet>;

inline std::vector<std::uint64_t> FrameKeysOf(const ImageSets& sets)
{
    std::vector<std::uint64_t> keys;
    keys.reserve(sets.size());
    for (const auto& [frameKey, set] : sets)
    {
        keys.push_back(frameKey);
    }
    return keys;
}

inline const ImageSet& ImageSetOf(const ImageSets& sets, std::uint64_t frameKey, const char* missing)
{
    const auto found = sets.find(frameKey);
    if (found == sets.end())
    {
        throw Common::ApplicationErrorException(missing);
    }
    return found->second;
}
} // namespace Vulkan
