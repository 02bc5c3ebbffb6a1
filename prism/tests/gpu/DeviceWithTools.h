#pragma once
// A headless device with what textures and the render tests need besides: the asset tools (which
// open the interface font of a temporary installation), the configuration and the message totem.
#include "HeadlessDevice.h"

#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/TempInstallation.h>

namespace Test
{
class DeviceWithTools : public HeadlessDevice
{
protected:
    TempInstallation m_installation;
    Registered<Common::Config::SConfigFile, FakeConfigFile> m_config;
    Registered<Common::SMessageTotem> m_totem;
    Registered<Tools::Content::STools> m_tools = Registered<Tools::Content::STools>::Adopt(StartTools(m_installation));

private:
    static Tools::Content::STools* StartTools(TempInstallation& installation)
    {
        installation.CopyInstalledContent("fonts");
        installation.Enter();
        return Tools::ManufactureArtkit();
    }
};
} // namespace Test
