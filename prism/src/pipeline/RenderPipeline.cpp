/*
 * Builds one graphics pipeline from a context decorator. The shader modules come from the
 * decorator's paths, the fixed-function state from its getters, and the layout from its shader
 * decorator for the frame key. Small local helpers turn the decorator's numeric topology and
 * polygon codes into Vulkan enums and fill in the shader stage descriptions. The loaded modules
 * are moved into the returned pipeline, so they outlive the creation call.
 */
#include "pipeline/RenderPipeline.h"

#include "decorators/ColorBlendConfig.h"
#include "decorators/ContextDecorator.h"
#include "memory/InstanceRecord.h"

#include <common/ApplicationErrorException.h>

namespace Vulkan
{
namespace
{
// Every shader is entered at this function. Each module keeps its own copy of the name, and that
// copy is what the stage description points at.
const std::string entryPoint = "main";

VkPrimitiveTopology Topology(std::uint32_t code)
{
    // Code 0 gives a point list, 1 a line list, 2 a line strip and 4 a triangle strip. Code 3 and
    // any other value fall back to a triangle list.
    switch (code)
    {
    case 0:
        return VK_PRIMITIVE_TOPOLOGY_POINT_LIST;
    case 1:
        return VK_PRIMITIVE_TOPOLOGY_LINE_LIST;
    case 2:
        return VK_PRIMITIVE_TOPOLOGY_LINE_STRIP;
    case 4:
        return VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP;
    default:
        return VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
    }
}

VkPolygonMode PolygonMode(std::uint32_t code)
{
    // Code 0 draws points, 1 draws lines, and any other value fills.
    switch (code)
    {
    case 0:
        return VK_POLYGON_MODE_POINT;
    case 1:
        return VK_POLYGON_MODE_LINE;
    default:
        return VK_POLYGON_MODE_FILL;
    }
}

VkPipelineShaderStageCreateInfo Stage(VkShaderStageFlagBits stage, const ShaderModule& module)
{
    // pName points into the module's stored string, so the module has to live until the pipeline
    // is created; the modules vector in MakeRenderPipeline keeps both alive.
    return {
        .sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .stage = stage,
        .module = module.Get(),
        .pName = module.GetEntryName().c_str(),
        .pSpecializationInfo = nullptr,
    };
}
} // namespace

boost::intrusive_ptr<RenderPipeline> MakeRenderPipeline(IContextDecorator& decorator, std::uint64_t frameKey,
                                                        const boost::intrusive_ptr<LogicalDevice>& device, VkRenderPass renderPass)
{
    // The vertex module comes first and the fragment module second. The stages array below indexes
    // them in that order.
    std::vector<boost::intrusive_ptr<ShaderModule>> modules{MakeShaderModule(device, decorator.GetVertexShaderPath(), entryPoint),
                                                            MakeShaderModule(device, decorator.GetFragmentShaderPath(), entryPoint)};
    const VkPipelineShaderStageCreateInfo stages[] = {Stage(VK_SHADER_STAGE_VERTEX_BIT, *modules[0]),
                                                      Stage(VK_SHADER_STAGE_FRAGMENT_BIT, *modules[1])};

    // Binding 0 steps once per vertex with the decorator's stride, and binding 1 steps once per
    // instance over InstanceRecord-sized records. The decorator's attributes have to name these
    // two bindings.
    const VkVertexInputBindingDescription bindings[] = {
        {.binding = 0, .stride = decorator.GetVertexStride(), .inputRate = VK_VERTEX_INPUT_RATE_VERTEX},
        {.binding = 1, .stride = sizeof(InstanceRecord), .inputRate = VK_VERTEX_INPUT_RATE_INSTANCE},
    };
    // Kept in a named local so that data() stays valid until vkCreateGraphicsPipelines returns.
    const auto attributes = decorator.GetVertexAttributes();
    const VkPipelineVertexInputStateCreateInfo vertexInput{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .vertexBindingDescriptionCount = 2,
        .pVertexBindingDescriptions = bindings,
        .vertexAttributeDescriptionCount = static_cast<std::uint32_t>(attributes.size()),
        .pVertexAttributeDescriptions = attributes.data(),
    };
    const VkPipelineInputAssemblyStateCreateInfo inputAssembly{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .topology = Topology(decorator.GetTopology()),
        .primitiveRestartEnable = VK_FALSE,
    };
    // The counts are set while the arrays stay null. This is allowed because viewport and scissor
    // are dynamic and are recorded by RenderPass::Begin.
    const VkPipelineViewportStateCreateInfo viewport{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .viewportCount = 1,
        .pViewports = nullptr,
        .scissorCount = 1,
        .pScissors = nullptr,
    };
    // lineWidth here does not count, because line width is a dynamic state. Each draw of lines has
    // to set it in the command buffer.
    const VkPipelineRasterizationStateCreateInfo rasterization{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .depthClampEnable = VK_FALSE,
        .rasterizerDiscardEnable = VK_FALSE,
        .polygonMode = PolygonMode(decorator.GetPolygonMode()),
        .cullMode = VK_CULL_MODE_BACK_BIT,
        .frontFace = VK_FRONT_FACE_CLOCKWISE,
        .depthBiasEnable = VK_FALSE,
        .depthBiasConstantFactor = 0.0f,
        .depthBiasClamp = 0.0f,
        .depthBiasSlopeFactor = 0.0f,
        .lineWidth = 1.0f,
    };
    const VkPipelineMultisampleStateCreateInfo multisample{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .rasterizationSamples = VK_SAMPLE_COUNT_1_BIT,
        .sampleShadingEnable = VK_FALSE,
        .minSampleShading = 1.0f,
        .pSampleMask = nullptr,
        .alphaToCoverageEnable = VK_FALSE,
        .alphaToOneEnable = VK_FALSE,
    };
    // The struct is zeroed first and then the decorator fills what it chooses. The four
    // assignments after the call override anything it wrote to the bounds or stencil fields.
    VkPipelineDepthStencilStateCreateInfo depthStencil{};
    depthStencil.sType = VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO;
    decorator.FillDepthStencilState(depthStencil);
    depthStencil.depthBoundsTestEnable = VK_FALSE;
    depthStencil.stencilTestEnable = VK_FALSE;
    depthStencil.minDepthBounds = 0.0f;
    depthStencil.maxDepthBounds = 1.0f;
    // The blend config is held in a local so that m_state stays alive through the create call.
    const auto blending = decorator.MakeColorBlendConfig();
    // These three states match the dynamicStateCount of 3 below.
    const VkDynamicState dynamicStates[] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR, VK_DYNAMIC_STATE_LINE_WIDTH};
    const VkPipelineDynamicStateCreateInfo dynamic{
        .sType = VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .dynamicStateCount = 3,
        .pDynamicStates = dynamicStates,
    };

    // Subpass 0 is the only subpass that MakeRenderPass creates.
    const VkGraphicsPipelineCreateInfo description{
        .sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO,
        .pNext = nullptr,
        .flags = 0,
        .stageCount = 2,
        .pStages = stages,
        .pVertexInputState = &vertexInput,
        .pInputAssemblyState = &inputAssembly,
        .pTessellationState = nullptr,
        .pViewportState = &viewport,
        .pRasterizationState = &rasterization,
        .pMultisampleState = &multisample,
        .pDepthStencilState = &depthStencil,
        .pColorBlendState = &blending->m_state,
        .pDynamicState = &dynamic,
        .layout = decorator.GetShaderDecorator(frameKey)->GetPipelineLayout(),
        .renderPass = renderPass,
        .subpass = 0,
        .basePipelineHandle = VK_NULL_HANDLE,
        .basePipelineIndex = -1,
    };
    VkPipeline pipeline = VK_NULL_HANDLE;
    // The build goes through the device's pipeline cache.
    if (vkCreateGraphicsPipelines(device->GetDevice(), device->GetPipelineCache(), 1, &description, nullptr, &pipeline) != VK_SUCCESS)
    {
        // When this throws, the modules vector goes out of scope and drops both shader modules.
        throw Common::ApplicationErrorException("Failed to create pipeline!");
    }
    // The modules are moved in, so the pipeline keeps both of them referenced for as long as it
    // lives.
    return new RenderPipeline(OwnedPipeline(device, pipeline), std::move(modules));
}
} // namespace Vulkan
