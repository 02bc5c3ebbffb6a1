// An offline frame on the headless engine: a 1000 × 1000 picture of 100,000 instances of one lit,
// brick-sized box (24 vertices, 12 triangles, one general pool), beside the same call for an empty
// scene (the fixed cost of an offline frame) and a bare baseline: the same mesh, instance records
// and shaders drawn with plain Vulkan calls in one instanced draw into one render target and read
// back, with no engine object between (the driver's own limit). Goal: 30 frames per second, or
// within 1.25× of the baseline where the baseline itself stays below that.
//
// Sections: [SCENE] the boxes; [ENGINE] the engine's frames; [BARE] the baseline's objects and frame.
#include "memory/InstanceRecord.h"
#include "shading/FrameUniforms.h"
#include "decorators/VertexFormats.h"
#include "device/SelectedPhysicalDevice.h"
#include "PrismImpl.h"

#include <artkit/SrgbToLinear.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/SolidBox.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace
{
using Kind = Vulkan::RenderedContentKind;

// Width and height in pixels of every frame here, engine and bare alike; at 4 bytes per pixel one
// read-back is 1000 × 1000 × 4 = 4,000,000 bytes.
constexpr unsigned short side = 1000;
// columns × rows = 400 × 250 = 100,000 instances, the count every loop and the instanced draw use.
constexpr int columns = 400;
constexpr int rows = 250;
// Distance between neighbouring box origins; the box is 1 wide in x and z, so 0.25 of ground shows
// between boxes.
constexpr float spacing = 1.25f;

// [SCENE]
// A brick-sized box, lit; instances on a 400 × 250 grid on the ground, centred on the origin.
const Test::SolidBox& Brick()
{
    // Static, so the box is built once and the engine's renderable and the bare vertex and index
    // buffers are filled from the same vertices and triangles.
    static const Test::SolidBox box =
        Test::MakeSolidBox({-0.5f, 0.0f, -0.5f}, {0.5f, 1.2f, 0.5f}, Tools::SrgbToLinear(Common::Rgb{180, 120, 80}));
    return box;
}

// Row-major grid position for an instance index, centred on the origin, with y always 0. Index 0
// is column 0, row 0: x = (0 − 200) × 1.25 = −250, z = (0 − 125) × 1.25 = −156.25. Index 99,999 is
// column 399, row 249: x = 248.75, z = 155. Scene and Bare both call it, so both draw the same
// layout.
Vyko::three_dimensional_coordinate<float> PlaceOf(int index)
{
    return {(static_cast<float>(index % columns) - columns / 2.0f) * spacing, 0.0f,
            (static_cast<float>(index / columns) - rows / 2.0f) * spacing};
}

// The engine-side scene, built once per process; it owns the headless renderer and a reference to
// every instance so none is released while frames run.
struct Scene
{
    Scene()
    {
        // Filed under Triangles, so only frames that ask for Triangles draw it; the empty-scene
        // benchmark asks for Billboard and skips it.
        auto* renderable = m_stage.Renderer().GetOrCreateRenderable("Brick", Kind::Triangles);
        Test::FillWithBox(*renderable, Brick());
        m_instances.reserve(columns * rows);
        for (int i = 0; i < columns * rows; ++i)
        {
            // Each instance gets only a translation, so the engine's placement reduces to the same
            // shift the bare records carry.
            auto instance = renderable->CreateInstance("");
            const auto at = PlaceOf(i);
            auto& placement = instance->GetTransformer();
            placement.SetOp({Vulkan::TransformOpKind::Translate, at.m_x, at.m_y, at.m_z}, placement.TranslateIndex());
            // Moving the pointer hands over the reference without an extra count change; the
            // vector keeps each instance alive.
            m_instances.push_back(std::move(instance));
        }
        // The camera looks down onto the whole grid.
        m_stage.Renderer().GetStudio()->GetCamera(0)->GetPositioner()->GetAperturePositioner()->SetPosition({0.0f, 0.0f, -560.0f});
        // One frame is rendered and saved while the scene is built, so this first frame lies
        // outside every timed loop.
        m_stage.Renderer().RunOfflineFrame({side, side}, {Kind::Triangles})->SaveAsPng(
            (Test::BuildFolder() / "screenshots" / "prism" / "OfflineFrameBenchmark.png").string());
    }

    // Declared before m_instances, so the instances are destroyed first and the renderer outlives
    // them.
    Test::HeadlessRenderer m_stage;
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_instances;
};

// A function-local static: the scene is built on the first call and shared by all three
// benchmarks. The bare benchmark also needs it, for the engine's device, camera and lights.
Scene& SharedScene()
{
    static Scene scene;
    return scene;
}

// [ENGINE]
void Frames(benchmark::State& state, const Vulkan::RenderedContentKinds& kinds)
{
    // Called before the loop, so building the scene is never timed.
    Scene& scene = SharedScene();
    for (auto _ : state)
    {
        // Each iteration is one whole offline frame; DoNotOptimize keeps its result from being
        // discarded.
        benchmark::DoNotOptimize(scene.m_stage.Renderer().RunOfflineFrame({side, side}, kinds));
    }
    // A rate counter divides the iteration count by the measured time. For example, 60 frames in 2
    // s report 30 fps, the goal.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void OfflineFrameOfBoxes(benchmark::State& state)
{
    Frames(state, {Kind::Triangles});
}

// A kind with nothing filed: the pass, the clear and the read-back alone.
void OfflineFrameOfAnEmptyScene(benchmark::State& state)
{
    Frames(state, {Kind::Billboard});
}

// [BARE]
void Check(VkResult result, const char* what)
{
    // Any result other than VK_SUCCESS becomes an exception naming the step, so a failed creation
    // ends the benchmark instead of running with a null handle.
    if (result != VK_SUCCESS)
    {
        throw std::runtime_error(what);
    }
}

// Returns the lowest memory type index whose bit is set in allowed and whose flags include every
// requested flag. For example, with allowed = 0b0110 and both types 1 and 2 host-visible and
// coherent, it returns 1. It throws if none fits.
std::uint32_t MemoryType(VkPhysicalDevice gpu, std::uint32_t allowed, VkMemoryPropertyFlags flags)
{
    VkPhysicalDeviceMemoryProperties properties{};
    vkGetPhysicalDeviceMemoryProperties(gpu, &properties);
    for (std::uint32_t i = 0; i < properties.memoryTypeCount; ++i)
    {
        if ((allowed & (1u << i)) && (properties.memoryTypes[i].propertyFlags & flags) == flags)
        {
            return i;
        }
    }
    throw std::runtime_error("no memory type");
}

// Every object of the baseline, made with plain calls on the engine's device handle and destroyed
// with the baseline.
struct Bare
{
    // The device and queue are borrowed from the engine and never destroyed here. The Make steps
    // run in this order because the pipeline's descriptor points at m_uniforms from MakeBuffers
    // and the pipeline needs the render pass from MakeTargets.
    explicit Bare(Vulkan::PrismImpl& engine) : m_device(engine.GetDevice()->GetDevice()), m_queue(engine.GetDevice()->GetGraphicsQueue())
    {
        // Set before MakeBuffers, because every Buffer and Image call passes it to MemoryType.
        m_gpu = Vulkan::SelectedPhysicalDevice().m_gpu;
        MakeBuffers(engine);
        MakeTargets();
        MakePipeline();
        MakeCommands();
    }

    ~Bare()
    {
        // Waits for all submitted work first, then destroys dependents before what they use: the
        // pipeline before its layout, the framebuffer before the pass and views, views before
        // images, and every buffer and image before the memory bound to it.
        vkDeviceWaitIdle(m_device);
        vkDestroyFence(m_device, m_fence, nullptr);
        vkDestroyCommandPool(m_device, m_commandPool, nullptr);
        vkDestroyPipeline(m_device, m_pipeline, nullptr);
        vkDestroyPipelineLayout(m_device, m_pipelineLayout, nullptr);
        vkDestroyDescriptorPool(m_device, m_descriptorPool, nullptr);
        vkDestroyDescriptorSetLayout(m_device, m_setLayout, nullptr);
        for (VkShaderModule module : m_modules)
        {
            vkDestroyShaderModule(m_device, module, nullptr);
        }
        vkDestroyFramebuffer(m_device, m_framebuffer, nullptr);
        vkDestroyRenderPass(m_device, m_renderPass, nullptr);
        for (VkImageView view : m_views)
        {
            vkDestroyImageView(m_device, view, nullptr);
        }
        for (VkImage image : m_images)
        {
            vkDestroyImage(m_device, image, nullptr);
        }
        for (VkBuffer buffer : m_buffers)
        {
            vkDestroyBuffer(m_device, buffer, nullptr);
        }
        // Memory goes last. Freeing mapped memory also unmaps it, so m_readBackMapped and the
        // other mappings end here.
        for (VkDeviceMemory memory : m_memory)
        {
            vkFreeMemory(m_device, memory, nullptr);
        }
    }

    // A host-visible buffer, mapped for its life.
    VkBuffer Buffer(VkDeviceSize size, VkBufferUsageFlags usage, void** mapped)
    {
        const VkBufferCreateInfo description{VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO, nullptr, 0, size, usage, VK_SHARING_MODE_EXCLUSIVE, 0, nullptr};
        VkBuffer buffer = VK_NULL_HANDLE;
        Check(vkCreateBuffer(m_device, &description, nullptr, &buffer), "buffer");
        m_buffers.push_back(buffer);
        VkMemoryRequirements requirements{};
        vkGetBufferMemoryRequirements(m_device, buffer, &requirements);
        // The allocation uses the size the driver reports, which can exceed the requested size,
        // and host-visible, coherent memory, so CPU writes need no flush.
        const VkMemoryAllocateInfo allocation{
            VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO, nullptr, requirements.size,
            MemoryType(m_gpu, requirements.memoryTypeBits, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT)};
        VkDeviceMemory memory = VK_NULL_HANDLE;
        Check(vkAllocateMemory(m_device, &allocation, nullptr, &memory), "memory");
        m_memory.push_back(memory);
        // One allocation per buffer, bound at offset 0; the mapping of the whole allocation stays
        // open until the destructor frees it.
        vkBindBufferMemory(m_device, buffer, memory, 0);
        vkMapMemory(m_device, memory, 0, VK_WHOLE_SIZE, 0, mapped);
        return buffer;
    }

    // Sizes the buffer at sizeof(T) × count and copies the items in once. For example, the brick's
    // 24 vertices give 24 × sizeof(Vertex) bytes.
    template <class T>
    VkBuffer Filled(const std::vector<T>& items, VkBufferUsageFlags usage)
    {
        void* mapped = nullptr;
        const VkBuffer buffer = Buffer(sizeof(T) * items.size(), usage, &mapped);
        std::memcpy(mapped, items.data(), sizeof(T) * items.size());
        return buffer;
    }

    void MakeBuffers(Vulkan::PrismImpl& engine)
    {
        // Same mesh as the engine's renderable, so both paths draw identical geometry.
        m_vertices = Filled(Brick().vertices, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT);
        m_indices = Filled(Brick().triangles, VK_BUFFER_USAGE_INDEX_BUFFER_BIT);
        std::vector<Vulkan::InstanceRecord> records(columns * rows);
        for (int i = 0; i < columns * rows; ++i)
        {
            const auto at = PlaceOf(i);
            // Three rows of four: an identity rotation with the translation in each row's last
            // entry. Index 0 gives {1,0,0,−250, 0,1,0,0, 0,0,1,−156.25}.
            records[i].m_rows = {1, 0, 0, at.m_x, 0, 1, 0, at.m_y, 0, 0, 1, at.m_z};
        }
        m_records = Filled(records, VK_BUFFER_USAGE_VERTEX_BUFFER_BIT);
        // The camera and lights the engine's frame reads, copied as plain data.
        Vulkan::ICamera& camera = *engine.GetStudio()->GetCamera(0);
        Vulkan::ISun& sun = *engine.GetStudio()->GetSun();
        Vulkan::FrameUniforms uniforms;
        uniforms.m_projection = camera.GetProjectionMatrix();
        uniforms.m_view = camera.GetPositioner()->GetViewMatrix();
        uniforms.m_sunDirection = sun.GetDirection();
        uniforms.m_sunLight = sun.GetLight();
        uniforms.m_ambientLight = engine.GetStudio()->GetAmbientLight();
        m_uniforms = Filled(std::vector<Vulkan::FrameUniforms>{uniforms}, VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT);
        // VkDeviceSize{side} widens the product to 64 bits before multiplying, giving 4,000,000
        // bytes for RGBA8.
        m_readBack = Buffer(VkDeviceSize{side} * side * 4, VK_BUFFER_USAGE_TRANSFER_DST_BIT, &m_readBackMapped);
    }

    // A side × side 2D image with one mip and one layer in device-local memory, plus a view
    // appended to m_views. The image is returned; the view is reached only through m_views.
    VkImage Image(VkFormat format, VkImageUsageFlags usage, VkImageAspectFlags aspect)
    {
        const VkImageCreateInfo description{VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO, nullptr, 0, VK_IMAGE_TYPE_2D, format, {side, side, 1}, 1, 1,
                                            VK_SAMPLE_COUNT_1_BIT, VK_IMAGE_TILING_OPTIMAL, usage, VK_SHARING_MODE_EXCLUSIVE, 0, nullptr,
                                            VK_IMAGE_LAYOUT_UNDEFINED};
        VkImage image = VK_NULL_HANDLE;
        Check(vkCreateImage(m_device, &description, nullptr, &image), "image");
        m_images.push_back(image);
        VkMemoryRequirements requirements{};
        vkGetImageMemoryRequirements(m_device, image, &requirements);
        const VkMemoryAllocateInfo allocation{VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO, nullptr, requirements.size,
                                              MemoryType(m_gpu, requirements.memoryTypeBits, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT)};
        VkDeviceMemory memory = VK_NULL_HANDLE;
        Check(vkAllocateMemory(m_device, &allocation, nullptr, &memory), "image memory");
        m_memory.push_back(memory);
        vkBindImageMemory(m_device, image, memory, 0);
        const VkImageViewCreateInfo view{VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO, nullptr, 0, image, VK_IMAGE_VIEW_TYPE_2D, format, {},
                                         {aspect, 0, 1, 0, 1}};
        VkImageView made = VK_NULL_HANDLE;
        Check(vkCreateImageView(m_device, &view, nullptr, &made), "view");
        m_views.push_back(made);
        return image;
    }

    void MakeTargets()
    {
        // The colour target is both a render attachment and the source of the read-back copy; it
        // is made first, so its view is m_views[0].
        m_target = Image(VK_FORMAT_R8G8B8A8_SRGB, VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT,
                         VK_IMAGE_ASPECT_COLOR_BIT);
        // The depth format the engine picks on this driver, so both test the same depth work.
        Image(VK_FORMAT_D32_SFLOAT_S8_UINT, VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT,
              VK_IMAGE_ASPECT_DEPTH_BIT | VK_IMAGE_ASPECT_STENCIL_BIT);
        // Colour is cleared, stored and left in TRANSFER_SRC_OPTIMAL, so the copy after the pass
        // can read it as is. Depth is cleared and not kept.
        const VkAttachmentDescription attachments[] = {
            {0, VK_FORMAT_R8G8B8A8_SRGB, VK_SAMPLE_COUNT_1_BIT, VK_ATTACHMENT_LOAD_OP_CLEAR, VK_ATTACHMENT_STORE_OP_STORE,
             VK_ATTACHMENT_LOAD_OP_DONT_CARE, VK_ATTACHMENT_STORE_OP_DONT_CARE, VK_IMAGE_LAYOUT_UNDEFINED,
             VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL},
            {0, VK_FORMAT_D32_SFLOAT_S8_UINT, VK_SAMPLE_COUNT_1_BIT, VK_ATTACHMENT_LOAD_OP_CLEAR, VK_ATTACHMENT_STORE_OP_DONT_CARE,
             VK_ATTACHMENT_LOAD_OP_DONT_CARE, VK_ATTACHMENT_STORE_OP_DONT_CARE, VK_IMAGE_LAYOUT_UNDEFINED,
             VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL},
        };
        const VkAttachmentReference color{0, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL};
        const VkAttachmentReference depth{1, VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL};
        // One subpass: colour at attachment 0, depth at attachment 1.
        const VkSubpassDescription subpass{0, VK_PIPELINE_BIND_POINT_GRAPHICS, 0, nullptr, 1, &color, nullptr, &depth, 0, nullptr};
        const VkRenderPassCreateInfo pass{VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO, nullptr, 0, 2, attachments, 1, &subpass, 0, nullptr};
        Check(vkCreateRenderPass(m_device, &pass, nullptr, &m_renderPass), "render pass");
        // Passes two views straight from m_views; this works only because colour and depth were
        // created in that order and are its only entries.
        const VkFramebufferCreateInfo framebuffer{VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO, nullptr, 0, m_renderPass, 2, m_views.data(),
                                                  side, side, 1};
        Check(vkCreateFramebuffer(m_device, &framebuffer, nullptr, &m_framebuffer), "framebuffer");
    }

    // Reads compiled SPIR-V from a path relative to the working directory, and copies the bytes
    // into 32-bit words because the create info takes a uint32_t pointer. The size rounds down to
    // a multiple of 4.
    VkShaderModule Module(const char* file)
    {
        std::ifstream stream(std::string("content/shaders/compiled/") + file, std::ios::binary);
        const std::vector<char> code{std::istreambuf_iterator<char>(stream), {}};
        std::vector<std::uint32_t> words(code.size() / 4);
        std::memcpy(words.data(), code.data(), words.size() * 4);
        const VkShaderModuleCreateInfo description{VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO, nullptr, 0, words.size() * 4, words.data()};
        VkShaderModule module = VK_NULL_HANDLE;
        Check(vkCreateShaderModule(m_device, &description, nullptr, &module), file);
        m_modules.push_back(module);
        return module;
    }

    void MakePipeline()
    {
        // One uniform buffer at binding 0, for the vertex stage; the pool holds exactly one set
        // with one descriptor.
        const VkDescriptorSetLayoutBinding binding{0, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1, VK_SHADER_STAGE_VERTEX_BIT, nullptr};
        const VkDescriptorSetLayoutCreateInfo layout{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO, nullptr, 0, 1, &binding};
        Check(vkCreateDescriptorSetLayout(m_device, &layout, nullptr, &m_setLayout), "set layout");
        const VkDescriptorPoolSize size{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1};
        const VkDescriptorPoolCreateInfo pool{VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO, nullptr, 0, 1, 1, &size};
        Check(vkCreateDescriptorPool(m_device, &pool, nullptr, &m_descriptorPool), "descriptor pool");
        const VkDescriptorSetAllocateInfo allocation{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO, nullptr, m_descriptorPool, 1, &m_setLayout};
        Check(vkAllocateDescriptorSets(m_device, &allocation, &m_set), "descriptor set");
        // Covers the single FrameUniforms that MakeBuffers wrote at offset 0.
        const VkDescriptorBufferInfo uniforms{m_uniforms, 0, sizeof(Vulkan::FrameUniforms)};
        const VkWriteDescriptorSet write{VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET, nullptr, m_set, 0, 0, 1, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER,
                                         nullptr, &uniforms, nullptr};
        vkUpdateDescriptorSets(m_device, 1, &write, 0, nullptr);
        const VkPipelineLayoutCreateInfo pipelineLayout{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO, nullptr, 0, 1, &m_setLayout, 0, nullptr};
        Check(vkCreatePipelineLayout(m_device, &pipelineLayout, nullptr, &m_pipelineLayout), "pipeline layout");

        const VkPipelineShaderStageCreateInfo stages[] = {
            {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO, nullptr, 0, VK_SHADER_STAGE_VERTEX_BIT, Module("vertex_main.spv"), "main",
             nullptr},
            {VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO, nullptr, 0, VK_SHADER_STAGE_FRAGMENT_BIT, Module("plain_fragment_main.spv"),
             "main", nullptr},
        };
        // Binding 0 advances per vertex and binding 1 per instance, so instance n reads the nth
        // InstanceRecord of m_records.
        const VkVertexInputBindingDescription bindings[] = {
            {0, sizeof(Vulkan::Vertex), VK_VERTEX_INPUT_RATE_VERTEX},
            {1, sizeof(Vulkan::InstanceRecord), VK_VERTEX_INPUT_RATE_INSTANCE},
        };
        // Attribute locations come from the engine's Plain vertex format, so they match what the
        // engine's vertex shader reads.
        const auto attributes = Vulkan::VertexAttributes(Vulkan::VertexFormat::Plain);
        const VkPipelineVertexInputStateCreateInfo vertexInput{VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO, nullptr, 0, 2, bindings,
                                                               static_cast<std::uint32_t>(attributes.size()), attributes.data()};
        const VkPipelineInputAssemblyStateCreateInfo assembly{VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO, nullptr, 0,
                                                              VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST, VK_FALSE};
        // A fixed viewport and scissor over the whole target; the pipeline has no dynamic state,
        // so Frame never sets them.
        const VkViewport viewport{0, 0, side, side, 0, 1};
        const VkRect2D scissor{{0, 0}, {side, side}};
        const VkPipelineViewportStateCreateInfo viewportState{VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO, nullptr, 0, 1, &viewport, 1,
                                                              &scissor};
        // Back faces are culled, and clockwise winding counts as front.
        const VkPipelineRasterizationStateCreateInfo rasterization{VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO,
                                                                   nullptr, 0, VK_FALSE, VK_FALSE, VK_POLYGON_MODE_FILL, VK_CULL_MODE_BACK_BIT,
                                                                   VK_FRONT_FACE_CLOCKWISE, VK_FALSE, 0, 0, 0, 1};
        const VkPipelineMultisampleStateCreateInfo multisample{VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO, nullptr, 0,
                                                               VK_SAMPLE_COUNT_1_BIT, VK_FALSE, 1, nullptr, VK_FALSE, VK_FALSE};
        // Depth test LESS against the cleared 1.0: the nearest fragment wins, and later fragments
        // at equal depth are rejected.
        VkPipelineDepthStencilStateCreateInfo depth{};
        depth.sType = VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO;
        depth.depthTestEnable = VK_TRUE;
        depth.depthWriteEnable = VK_TRUE;
        depth.depthCompareOp = VK_COMPARE_OP_LESS;
        depth.maxDepthBounds = 1;
        VkPipelineColorBlendAttachmentState blend{};
        blend.colorWriteMask = VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT | VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
        // Blending is off and all four channels are written.
        const VkPipelineColorBlendStateCreateInfo blending{VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO, nullptr, 0, VK_FALSE,
                                                           VK_LOGIC_OP_COPY, 1, &blend, {}};
        // Subpass 0 of m_renderPass, with no base pipeline (index −1).
        const VkGraphicsPipelineCreateInfo description{VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO, nullptr, 0, 2, stages, &vertexInput,
                                                       &assembly, nullptr, &viewportState, &rasterization, &multisample, &depth, &blending,
                                                       nullptr, m_pipelineLayout, m_renderPass, 0, VK_NULL_HANDLE, -1};
        Check(vkCreateGraphicsPipelines(m_device, VK_NULL_HANDLE, 1, &description, nullptr, &m_pipeline), "pipeline");
    }

    void MakeCommands()
    {
        // RESET_COMMAND_BUFFER lets each vkBeginCommandBuffer reset the one buffer implicitly. The
        // pool uses the graphics family, the same family as m_queue.
        const VkCommandPoolCreateInfo pool{VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO, nullptr, VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT,
                                           Vulkan::SelectedPhysicalDevice().m_queueFamilies->GraphicsFamily()};
        Check(vkCreateCommandPool(m_device, &pool, nullptr, &m_commandPool), "command pool");
        const VkCommandBufferAllocateInfo allocation{VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO, nullptr, m_commandPool,
                                                     VK_COMMAND_BUFFER_LEVEL_PRIMARY, 1};
        Check(vkAllocateCommandBuffers(m_device, &allocation, &m_commands), "command buffer");
        // Created unsignalled; each Frame submits with it, waits, then resets it for the next
        // frame.
        const VkFenceCreateInfo fence{VK_STRUCTURE_TYPE_FENCE_CREATE_INFO, nullptr, 0};
        Check(vkCreateFence(m_device, &fence, nullptr, &m_fence), "fence");
    }

    // Clear, one instanced draw, copy into the mapped buffer, wait, copy out.
    void Frame(std::vector<std::uint8_t>& pixels)
    {
        // Recorded anew every frame and submitted once, which ONE_TIME_SUBMIT declares.
        const VkCommandBufferBeginInfo begin{VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO, nullptr, VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT,
                                             nullptr};
        vkBeginCommandBuffer(m_commands, &begin);
        VkClearValue clears[2]{};
        // The two clear values line up with attachments 0 and 1: a fixed colour, and depth 1.0,
        // the far end for the LESS test.
        clears[0].color = {{0.4f, 0.2f, 0.2f, 1.0f}};
        clears[1].depthStencil = {1.0f, 0};
        const VkRenderPassBeginInfo pass{VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO, nullptr, m_renderPass, m_framebuffer, {{0, 0}, {side, side}}, 2,
                                         clears};
        vkCmdBeginRenderPass(m_commands, &pass, VK_SUBPASS_CONTENTS_INLINE);
        vkCmdBindPipeline(m_commands, VK_PIPELINE_BIND_POINT_GRAPHICS, m_pipeline);
        vkCmdBindDescriptorSets(m_commands, VK_PIPELINE_BIND_POINT_GRAPHICS, m_pipelineLayout, 0, 1, &m_set, 0, nullptr);
        const VkBuffer vertexBuffers[] = {m_vertices, m_records};
        const VkDeviceSize offsets[] = {0, 0};
        vkCmdBindVertexBuffers(m_commands, 0, 2, vertexBuffers, offsets);
        vkCmdBindIndexBuffer(m_commands, m_indices, 0, VK_INDEX_TYPE_UINT16);
        // Index count is triangles × 3 (36 for 12 triangles), and instance count is 100,000, all
        // in one draw. The indices are read as 16-bit.
        vkCmdDrawIndexed(m_commands, static_cast<std::uint32_t>(Brick().triangles.size() * 3), columns * rows, 0, 0, 0);
        vkCmdEndRenderPass(m_commands);
        // Zero row length and height mean tightly packed rows, so the buffer holds side × side × 4
        // bytes with no padding.
        const VkBufferImageCopy region{0, 0, 0, {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1}, {0, 0, 0}, {side, side, 1}};
        vkCmdCopyImageToBuffer(m_commands, m_target, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, m_readBack, 1, &region);
        vkEndCommandBuffer(m_commands);
        const VkSubmitInfo submit{VK_STRUCTURE_TYPE_SUBMIT_INFO, nullptr, 0, nullptr, nullptr, 1, &m_commands, 0, nullptr};
        vkQueueSubmit(m_queue, 1, &submit, m_fence);
        // Waits with no timeout, so the copy below sees the finished frame; the fence is reset
        // before the next submit.
        vkWaitForFences(m_device, 1, &m_fence, VK_TRUE, ~std::uint64_t{0});
        vkResetFences(m_device, 1, &m_fence);
        // Copies exactly pixels.size() bytes, which matches the read-back buffer's size.
        std::memcpy(pixels.data(), m_readBackMapped, pixels.size());
    }

    // Borrowed from the engine; the destructor uses them but never destroys them.
    VkDevice m_device;
    VkQueue m_queue;
    VkPhysicalDevice m_gpu = VK_NULL_HANDLE;
    // These vectors own every allocation, buffer, image, view and module. The named handles below
    // repeat entries of them and are not destroyed on their own.
    std::vector<VkDeviceMemory> m_memory;
    std::vector<VkBuffer> m_buffers;
    std::vector<VkImage> m_images;
    std::vector<VkImageView> m_views;
    std::vector<VkShaderModule> m_modules;
    VkBuffer m_vertices = VK_NULL_HANDLE;
    VkBuffer m_indices = VK_NULL_HANDLE;
    VkBuffer m_records = VK_NULL_HANDLE;
    VkBuffer m_uniforms = VK_NULL_HANDLE;
    VkBuffer m_readBack = VK_NULL_HANDLE;
    // Stays valid while the read-back memory lives, because that memory is never unmapped before
    // the destructor frees it.
    void* m_readBackMapped = nullptr;
    VkImage m_target = VK_NULL_HANDLE;
    VkRenderPass m_renderPass = VK_NULL_HANDLE;
    VkFramebuffer m_framebuffer = VK_NULL_HANDLE;
    VkDescriptorSetLayout m_setLayout = VK_NULL_HANDLE;
    VkDescriptorPool m_descriptorPool = VK_NULL_HANDLE;
    VkDescriptorSet m_set = VK_NULL_HANDLE;
    VkPipelineLayout m_pipelineLayout = VK_NULL_HANDLE;
    VkPipeline m_pipeline = VK_NULL_HANDLE;
    VkCommandPool m_commandPool = VK_NULL_HANDLE;
    VkCommandBuffer m_commands = VK_NULL_HANDLE;
    VkFence m_fence = VK_NULL_HANDLE;
};

void BareInstancedDrawAndReadBack(benchmark::State& state)
{
    Scene& scene = SharedScene();
    // Built once per run, outside the timed loop and after the scene, so it copies the camera the
    // scene positioned. The reference cast throws std::bad_cast if the renderer is not a
    // PrismImpl.
    Bare bare(dynamic_cast<Vulkan::PrismImpl&>(scene.m_stage.Renderer()));
    std::vector<std::uint8_t> pixels(std::size_t{side} * side * 4);
    for (auto _ : state)
    {
        bare.Frame(pixels);
        // Makes the copied pixels count as used, so the last copy of each frame is not treated as
        // dead.
        benchmark::ClobberMemory();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
} // namespace

// Wall-clock time, since most of a frame's work is GPU and driver work that this thread's
// processor time would miss.
BENCHMARK(OfflineFrameOfBoxes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OfflineFrameOfAnEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareInstancedDrawAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();
