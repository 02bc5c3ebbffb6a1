#pragma once
#include <gizmos/Background.h>

#include <common/Rgb.h>
#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

namespace Tools
{
// Both kinds are one instance of the background quad; they differ only in how they are made.
class BackgroundImpl : public IBackground
{
public:
    void Show() override;
    void Hide() override;

protected:
    explicit BackgroundImpl(boost::intrusive_ptr<Vulkan::IInstance> instance);

private:
    boost::intrusive_ptr<Vulkan::IInstance> m_instance;
};

// Corner colours from the configuration, renderable "EditBackground".
class EditBackground final : public BackgroundImpl
{
public:
    EditBackground();
};

// One colour, renderable "SolidBkd" + the colour as text.
class SolidBackground final : public BackgroundImpl
{
public:
    explicit SolidBackground(const Common::Rgb& color);
};
} // namespace Tools
