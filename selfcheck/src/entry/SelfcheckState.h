#pragma once
// What the self test keeps between its exports, for the life of the loaded library. Main thread
// only, like the exports.
#include <artkit/TextureAtlas.h>
#include <bedrock/TimeProvider.h>
#include <layerbook/VoxelsContainer.h>
#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace Selfcheck
{
// Instances ordered by address, each held by one reference; the float is not read.
using TestObjectRegistry = std::map<boost::intrusive_ptr<Vulkan::IInstance>, float>;

struct SelfcheckState
{
    TestObjectRegistry testObjects;
    // Set by the first test-object step, never cleared.
    bool testObjectsStepped = false;
    // Sampled, in order, into every periodics line.
    std::vector<boost::intrusive_ptr<Common::IPeriodic>> periodics;
    // What the file round trips made last; kept until Destroy or unload.
    boost::intrusive_ptr<Voxels::IVoxelsContainer> voxels;
    boost::intrusive_ptr<Tools::ITextureAtlas> atlas;
    const std::string periodicsFile;
};

SelfcheckState& State();

// The library itself registers no test object; a test that wants the step to move one adds it
// here.
void AddTestObject(boost::intrusive_ptr<Vulkan::IInstance> instance, float value);
} // namespace Selfcheck
