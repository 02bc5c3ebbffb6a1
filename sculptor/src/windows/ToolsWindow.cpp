#include "windows/ToolsWindow.h"

#include "base/EditorSettings.h"
#include "windows/CellGrid.h"
#include "windows/WindowPosition.h"

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

namespace Editor
{
namespace
{
constexpr unsigned HuesPerRow = 6;
constexpr std::uint32_t Disabled = 2;
constexpr std::uint32_t Normal = 1;

Ui::SUiFactory& Factory()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

// Over all four bytes, in single precision.
float Distance(const PaletteColor& a, const PaletteColor& b)
{
    const auto square = [](int difference) { return static_cast<float>(difference * difference); };
    return std::sqrt(square(a.m_x - b.m_x) + square(a.m_y - b.m_y) + square(a.m_z - b.m_z) + square(a.m_w - b.m_w));
}

// The colour one step on from the given one, in the direction the range runs; nothing when the
// colour is already the range's last or not in it at all. The search starts at the range's
// beginning, so a colour the ramp holds twice steps on from its occurrence nearest that end.
template <class Iterator>
void StepOn(Iterator begin, Iterator end, PaletteColor& color)
{
    if (begin == end || color == *std::prev(end))
    {
        return;
    }
    const Iterator found = std::find(begin, end, color);
    if (found != end)
    {
        color = *std::next(found);
    }
}

Ui::Pixels Offset(const Ui::Pixels& from, const Ui::Pixels& to)
{
    return {static_cast<unsigned short>(to.m_x - from.m_x), static_cast<unsigned short>(to.m_y - from.m_y)};
}

// A small label above its up-down.
boost::intrusive_ptr<Ui::INumericUpDown> AddLabelledUpDown(Ui::ITitledWindow& window, const CellGrid& grid, unsigned row,
                                                           const std::string& name, const std::wstring& label,
                                                           Window::Key upKey, Window::Key downKey)
{
    auto text = Factory().CreateText({name, label, Ui::TextSize::Small, 0});
    text->SetPosition(grid.Pixels(1, row));
    window.AddContent(text);
    auto upDown = Factory().CreateNumericUpDown({name + "UD", {0, 256}, 4, 2, 2, 4, upKey, downKey});
    upDown->SetPosition(grid.Pixels(1, row + 1));
    window.AddContent(upDown);
    return upDown;
}
} // namespace

ToolsWindow::ToolsWindow(boost::intrusive_ptr<Ui::ITitledWindow> window, std::vector<ShadeInfo> shades,
                         boost::intrusive_ptr<ShadeSelection> shadeSelection, boost::intrusive_ptr<Ui::INumericUpDown> floor,
                         boost::intrusive_ptr<Ui::INumericUpDown> ceiling, boost::intrusive_ptr<ToolsMutatorButtons> toolButtons)
    : m_widget(window), m_window(std::move(window)), m_shades(std::move(shades)), m_shadeSelection(std::move(shadeSelection)),
      m_currentShade(m_shades.begin()), m_floor(std::move(floor)), m_ceiling(std::move(ceiling)),
      m_toolButtons(std::move(toolButtons))
{
    // Settled values only: a ceiling typed digit by digit passes through smaller numbers (the
    // emptied box among them), which must not push the floor down.
    m_ceilingSettled = m_ceiling->OnValueSettled();
    m_ceilingSettled->SetCallback([this](std::uint64_t) { CeilingSettled(); });
    m_floorSettled = m_floor->OnValueSettled();
    m_floorSettled->SetCallback([this](std::uint64_t) { FloorSettled(); });
    m_lighterPressed = m_shadeSelection->Lighter().OnPressed();
    m_lighterPressed->SetCallback([this](std::uint64_t) { Lighter(); });
    m_darkerPressed = m_shadeSelection->Darker().OnPressed();
    m_darkerPressed->SetCallback([this](std::uint64_t) { Darker(); });
    ConnectHueButtons();
    m_toolButtonsReactor = new ToolsMutatorButtonsReactor(*m_toolButtons);
    RefreshShadeSelection();
}

ToolsWindow::~ToolsWindow()
{
    // Once the configuration is gone there is nowhere to keep the position.
    if (Vyko::Singleton<Common::Config::SConfigFile>::HasInstance())
    {
        SaveWindowPosition(Settings::PositionTools, *m_window);
    }
}

PaletteColor ToolsWindow::GetCurrentColor() const
{
    return m_currentShade == m_shades.end() ? NoColor : m_currentShade->m_color;
}

void ToolsWindow::SelectColor(const PaletteColor& color)
{
    if (m_shades.empty())
    {
        return;
    }
    float best = std::numeric_limits<float>::max();
    for (auto shade = m_shades.begin(); shade != m_shades.end(); ++shade)
    {
        float nearest = std::numeric_limits<float>::max();
        for (const PaletteColor& element : shade->m_ramp)
        {
            nearest = std::min(nearest, Distance(element, color));
        }
        if (best > nearest)
        {
            m_currentShade = shade;
            best = nearest;
        }
        if (shade->m_color != color)
        {
            // Ties go to the later, lighter shade.
            float smallest = std::numeric_limits<float>::max();
            for (const PaletteColor& element : shade->m_ramp)
            {
                if (const float distance = Distance(element, color); distance <= smallest)
                {
                    smallest = distance;
                    shade->m_color = element;
                }
            }
        }
        shade->ReplaceHueButton(m_window.get());
    }
    // Before the new links are connected, so the press shows without running the hue handler.
    m_currentShade->m_button->Press();
    // A press shows the pressed look at once; in a hidden window (a colour sampled while the tools
    // window is closed) the button waits for the window's next Show instead of standing alone.
    if (!m_window->IsShown())
    {
        m_currentShade->m_button->Hide();
    }
    ConnectHueButtons();
    RefreshShadeSelection();
}

void ToolsWindow::ConnectHueButtons()
{
    for (ShadeInfo& shade : m_shades)
    {
        shade.m_link->SetCallback([this](std::uint64_t buttonId) { HuePressed(buttonId); });
    }
}

void ToolsWindow::RefreshShadeSelection()
{
    const PaletteColor color = GetCurrentColor();
    m_shadeSelection->ShowColor(RgbOf(color), m_window.get());
    const bool hue = m_currentShade != m_shades.end();
    m_shadeSelection->Darker().SetState(!hue || color == m_currentShade->m_ramp.front() ? Disabled : Normal);
    m_shadeSelection->Lighter().SetState(!hue || color == m_currentShade->m_ramp.back() ? Disabled : Normal);
}

void ToolsWindow::HuePressed(std::uint64_t buttonId)
{
    // The hues act as one radio group; pressing the current hue again lets it go at once.
    if (m_currentShade != m_shades.end())
    {
        m_currentShade->m_button->Release();
    }
    const auto pressed = std::find_if(m_shades.begin(), m_shades.end(),
                                      [buttonId](const ShadeInfo& shade) { return shade.m_button->GetId() == buttonId; });
    if (pressed != m_shades.end())
    {
        m_currentShade = pressed;
    }
    RefreshShadeSelection();
}

void ToolsWindow::Darker()
{
    if (m_currentShade != m_shades.end())
    {
        const auto& ramp = m_currentShade->m_ramp;
        StepOn(ramp.rbegin(), ramp.rend(), m_currentShade->m_color);
    }
    RefreshShadeSelection();
}

void ToolsWindow::Lighter()
{
    if (m_currentShade != m_shades.end())
    {
        const auto& ramp = m_currentShade->m_ramp;
        StepOn(ramp.begin(), ramp.end(), m_currentShade->m_color);
    }
    RefreshShadeSelection();
}

void ToolsWindow::AttachEditLimits(IEditLimits* limits)
{
    m_limits = limits;
    if (m_limits)
    {
        // Moving a value into its new range runs the handlers, which write the controls' pair,
        // still that of the previous document, into the limits just attached: the limits' own
        // pair is read first, so that it is what the controls and the limits hold in the end.
        const int floor = m_limits->GetFloor();
        const int ceiling = m_limits->GetCeiling();
        const int topRow = m_limits->GetTopRow();
        m_floor->SetRange({0, topRow});
        m_ceiling->SetRange({1, topRow + 1});
        if (floor != m_floor->GetValue())
        {
            m_floor->SetValue(floor);
        }
        if (ceiling != m_ceiling->GetValue())
        {
            m_ceiling->SetValue(ceiling);
        }
    }
    m_widget->Show();
}

void ToolsWindow::FloorSettled()
{
    // Setting the other up-down runs its handler in turn; the pair settles with the floor below.
    if (m_floor->GetValue() >= m_ceiling->GetValue())
    {
        m_ceiling->SetValue(m_floor->GetValue() + 1);
    }
    WriteLimits();
}

void ToolsWindow::CeilingSettled()
{
    if (m_floor->GetValue() >= m_ceiling->GetValue())
    {
        m_floor->SetValue(m_ceiling->GetValue() - 1);
    }
    WriteLimits();
}

void ToolsWindow::WriteLimits() const
{
    if (m_limits)
    {
        m_limits->SetFloor(static_cast<std::uint16_t>(m_floor->GetValue()));
        m_limits->SetCeiling(static_cast<std::uint16_t>(m_ceiling->GetValue()));
    }
}

boost::intrusive_ptr<ToolsWindow> MakeToolsWindow()
{
    return MakeToolsWindow(*Vyko::Singleton<Tools::Content::STools>::Instance()->GetPalette(Vyko::SharedPath()));
}

boost::intrusive_ptr<ToolsWindow> MakeToolsWindow(const Tools::IPalette& palette)
{
    const CellGrid grid;
    const unsigned rampCount = palette.GetRampCount();
    const unsigned hueRows = (rampCount + HuesPerRow - 1) / HuesPerRow;
    auto window = Factory().CreateTitledWindow({"ToolsWindow",
                                                {8, static_cast<unsigned short>(hueRows + 29)},
                                                {2, 2},
                                                Factory().GetStrings()->Tools(),
                                                Ui::CloseOnlyHides,
                                                0});

    std::vector<ShadeInfo> shades;
    for (unsigned ramp = 0; ramp < rampCount; ++ramp)
    {
        const auto& colors = palette.GetRamp(static_cast<unsigned char>(ramp));
        if (colors.empty())
        {
            continue;
        }
        ShadeInfo shade{colors, nullptr, nullptr, colors[colors.size() / 2]};
        shade.m_button = MakePaletteButton(RgbOf(shade.m_color));
        shade.m_button->SetPosition(grid.Pixels(ramp % HuesPerRow + 1, ramp / HuesPerRow + 3));
        window->AddContent(shade.m_button);
        shade.m_link = shade.m_button->OnPressed();
        shades.push_back(std::move(shade));
    }

    auto shadeSelection = MakeShadeSelection({6, 2});
    shadeSelection->Move(Offset(shadeSelection->Darker().GetPosition(), grid.Pixels(1, hueRows + 4)));
    shadeSelection->AddTo(*window);

    auto floor = AddLabelledUpDown(*window, grid, hueRows + 7, "Floor", Factory().GetStrings()->Floor(), Window::Key::W,
                                   Window::Key::S);
    auto ceiling = AddLabelledUpDown(*window, grid, hueRows + 11, "Ceiling", Factory().GetStrings()->Ceiling(),
                                     Window::Key::E, Window::Key::D);
    auto toolButtons = MakeToolsMutatorButtons({1, static_cast<unsigned short>(hueRows + 15)}, *window);
    floor->SetValue(0);
    ceiling->SetValue(255);
    window->SetPosition(ReadWindowPosition(Settings::PositionTools));
    return new ToolsWindow(std::move(window), std::move(shades), std::move(shadeSelection), std::move(floor),
                           std::move(ceiling), std::move(toolButtons));
}
} // namespace Editor
