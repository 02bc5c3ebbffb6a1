#pragma once
// A model on the renderer's headless engine, ready for sprites as the editor leaves it: bricks in
// several colours, shown in the paletted look, in front of the solid background.
// Header code for the sprite tests.
#include "sprites/MakeSprites.h"
#include "sprites/SpriteMeasurement.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <gizmos/Gizmos.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/Camera.h>
#include <prism/Studio.h>
#include <testsupport/FakeFrameUtility.h>
#include <testsupport/HeadlessRenderer.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SpriteTest
{
// "Editor/SolidBackgroundColor" as the editor shows it.
constexpr Common::Rgb SolidBackground{0, 0, 255};

class SpriteStage
{
public:
    enum class Layout
    {
        // A floor of two colours with the seven kinds in a row on it.
        KindsOnAFloor,
        // The model box filled with cubes, so that its sprites reach the box's outline.
        FullBox,
    };

    explicit SpriteStage(Layout layout = Layout::KindsOnAFloor, const Editor::ModelSize& size = {9, 2, 5})
        : m_size(size), m_model(m_blueprint->NewModel("Loco", size))
    {
        const bool full = layout == Layout::FullBox;
        for (unsigned short y = 0; y < (full ? m_size.m_y : 1); ++y)
        {
            for (unsigned short z = 0; z < m_size.m_z; ++z)
            {
                for (unsigned short x = 0; x < m_size.m_x; ++x)
                {
                    Place(Model::BrickKind::Cube, {x, y, z}, (x + y + z) % 2 == 0 ? Common::Rgb{200, 60, 40} : Common::Rgb{230, 200, 60});
                }
            }
        }
        const Common::Rgb colors[] = {{40, 160, 60}, {60, 90, 200}, {240, 240, 240}, {150, 60, 170},
                                      {250, 130, 30}, {30, 180, 190}, {120, 80, 40}};
        for (std::uint32_t kind = 0; kind < 7 && !full; ++kind)
        {
            Place(static_cast<Model::BrickKind>(kind), {static_cast<unsigned short>(kind + 1), 1, 2}, colors[kind]);
        }
        for (const auto& brick : m_model->Bricks())
        {
            brick->Show(Model::BrickView::Paletted);
        }
    }

    // Measured through the default camera at the default elevation, as the dialog opens.
    Editor::SpriteMakerSettings Settings(std::uint16_t views, std::uint16_t magnify, std::uint16_t shrink = 1)
    {
        Editor::SpriteMakerSettings settings;
        Editor::InitialiseSpriteSizes(
            Editor::MeasureSpriteExtents(*Studio().GetCamera(0)->GetPositioner(), settings.m_yawAngle, m_size), settings);
        settings.m_views = views;
        settings.m_magnify = magnify;
        settings.m_shrink = shrink;
        return settings;
    }

    Editor::SpriteRunReport Make(const Editor::SpriteMakerSettings& settings, const std::string& name = "Loco")
    {
        return Editor::MakeSprites(settings, m_size, name);
    }

    std::filesystem::path SpritesFolder() { return m_renderer.Installation() / "content" / "sprites"; }

    // Every name in the folder, hidden ones (a temporary file left behind) included.
    std::set<std::string> SpriteFiles()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SpritesFolder()))
        {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Raises std::runtime_error for a file that is not there.
    std::string Bytes(const std::string& file) { return m_renderer.Installation().ReadFile("content/sprites/" + file); }

    boost::intrusive_ptr<Tools::IPixelArray> Load(const std::string& file)
    {
        return m_renderer.AssetTools().LoadPixelArray((SpritesFolder() / file).string());
    }

    // The colours the model shows: the palette's nearest to each brick's.
    std::set<std::vector<unsigned char>> ShownColors()
    {
        std::set<std::vector<unsigned char>> colors;
        const auto palette = m_renderer.AssetTools().GetDefaultPalette();
        for (const auto& brick : m_model->Bricks())
        {
            const Tools::Color color = palette->GetColor(brick->GetPaletteEntry());
            colors.insert({color.m_x, color.m_y, color.m_z});
        }
        return colors;
    }

    Vulkan::IStudio& Studio() { return *m_renderer.Renderer().GetStudio(); }

    Editor::ModelSize m_size;
    ::Test::Registered<Common::SFrameUtility, ::Test::FakeFrameUtility> m_frames;
    ::Test::HeadlessRenderer m_renderer;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    std::unique_ptr<Tools::SGizmos> m_gizmos{Tools::ManufactureGizmos()};
    boost::intrusive_ptr<Tools::IBackground> m_background = m_gizmos->CreateSolidBackground(SolidBackground);
    boost::intrusive_ptr<Model::IModel> m_model;

private:
    void Place(Model::BrickKind kind, const Model::IModel::Cell& cell, const Common::Rgb& color)
    {
        auto brick = m_blueprint->NewBrick(kind);
        brick->SetColor(color);
        m_model->PlaceBrick(cell, brick);
    }
};
} // namespace SpriteTest
