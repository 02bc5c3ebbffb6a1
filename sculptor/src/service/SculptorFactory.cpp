/*
 * Builds the editor's service object once every service it uses has been checked for. Each check
 * names the missing service in its message. Only then is a SculptorImpl made and handed back.
 */
#include "service/SculptorImpl.h"

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <blueprint/Blueprint.h>
#include <common/FactoryChecks.h>
#include <masonry/ModelFile.h>
#include <panes/UiWindowFactory.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

namespace Editor
{
SSculptor* ManufactureSculptor()
{
    // The counter is static, so its value outlives each call. RefuseSecondCall is given it to tell
    // a first call from later ones.
    static int calls = 0;
    Common::RefuseSecondCall(calls, "Multiple instances of Sculptor");
    // The checks all run before the object is made, so a missing service stops the start before
    // any part of the editor exists.
    Common::RequireService<Ui::SWindowManager>("Sculptor requires Window Manager");
    Common::RequireService<Ui::SUiFactory>("Sculptor requires Ui Factory");
    Common::RequireService<Model::SBlueprint>("Sculptor requires Blueprint");
    Common::RequireService<Tools::Content::STools>("Sculptor requires Artkit");
    Common::RequireService<Brick::SModelFile>("Sculptor requires Brick File");
    Common::RequireService<Vulkan::SPrism>("Sculptor requires Prism");
    Common::RequireService<Common::Config::SConfigFile>("Sculptor requires Config File");
    Common::RequireService<Common::SMessageTotem>("Sculptor requires Message Totem");
    Common::RequireService<Common::Log::SMessageLog>("Sculptor requires Message Log");
    Common::RequireService<Common::SFrameUtility>("Sculptor requires Frame Utility");
    Common::RequireService<UiWindows::SUiWindowFactory>("Sculptor requires Window Factory");
    Common::RequireService<Window::SInputCollector>("Sculptor requires Input Collector");
    return new SculptorImpl();
}
} // namespace Editor
