#pragma once
// The entry through which every module makes user-interface widgets. Made once by the host,
// which owns it; the widgets it hands out are counted references. Main thread only.
#include <trellis/DebugPanel.h>

#include <boost/intrusive_ptr.hpp>

namespace Ui
{
class VYKO_API SUiFactory
{
public:
    virtual ~SUiFactory() = default;

    // The one shared debug panel, made on first use.
    virtual boost::intrusive_ptr<IDebugPanel> GetDebugPanel() = 0;
};

// One call per process; refuses a second call and missing services with an application error.
VYKO_API SUiFactory* ManufactureUiWidgetFactory();
} // namespace Ui
