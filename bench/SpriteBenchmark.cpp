// A sprite set of a large model on the headless engine, without display or validation layer: a
// vehicle's hull of 126 × 40 × 46 cells (171,060 unit cubes, those enclosed hidden as the editor
// hides them) in front of the solid background, eight views at magnify 1, shrink 1 and elevation
// 30. Beside the whole MakeSprites, in the same run: the eight offline frames alone at the same
// sizes (the renderer's cost and the floor on this driver), the same frames of an empty scene
// (pass, clear and read-back), and the cropping and the PNG encoding and writing of the eight
// views on their own. Goal: the whole set within 1.25 × the eight bare frames.
//
// Take figures on an otherwise idle machine, as medians of several runs:
//   build/bench/sprite_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BrickModels.h"
#include "sprites/CropToContent.h"
#include "sprites/MakeSprites.h"
#include "sprites/SpriteMeasurement.h"

#include <artkit/PixelArray.h>
#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <gizmos/Gizmos.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/Camera.h>
#include <prism/Studio.h>
#include <testsupport/FakeFrameUtility.h>
#include <testsupport/HeadlessRenderer.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int Views = 8;

struct Scene
{
    Scene()
    {
        const auto& bricks = m_model->Bricks();
        // As the editor shows a model whose ceiling is above it: enclosed bricks below the top row stay hidden.
        for (const auto& brick : bricks)
        {
            const bool enclosed = (brick->Flags() & 1u) != 0;
            if (!enclosed || brick->GetBox().m_max.m_y >= Bench::HullModelSize.m_y - 1)
            {
                brick->Show(Model::BrickView::Paletted);
                ++m_shown;
            }
        }
        m_cells = bricks.size();
        Editor::InitialiseSpriteSizes(Editor::MeasureSpriteExtents(*m_stage.Renderer().GetStudio()->GetCamera(0)->GetPositioner(),
                                                                   m_settings.m_yawAngle, Bench::HullModelSize),
                                      m_settings);
        // The first set builds and uploads the meshes; every later one finds them.
        Make();
        const Editor::SpriteCamera camera(m_settings, Bench::HullModelSize);
        for (int view = 0; view < Views; ++view)
        {
            const float angle = Angle(view);
            const auto size = Aim(camera, angle);
            auto picture = m_stage.Renderer().RunOfflineFrame(size, Editor::SpriteKinds());
            if (!picture)
            {
                throw std::runtime_error("A view gave no picture.");
            }
            const Tools::Color corner = picture->GetPixel(0, 0);
            m_backgrounds.push_back({corner.m_x, corner.m_y, corner.m_z});
            m_sprites.push_back(Editor::CropToContent(m_backgrounds.back(), picture));
            m_pictures.push_back(std::move(picture));
            ::Test::HeadlessRenderer::SavePicture(*m_sprites.back(), "sculptor", "sprite_benchmark_" + std::to_string(view * 45));
        }
    }

    static float Angle(int view) { return static_cast<float>(view) * (360.0f / Views) + 45.0f; }

    Vyko::two_dimensional_coordinate<unsigned short> Aim(const Editor::SpriteCamera& camera, float angle)
    {
        const auto size = Editor::AimSpriteCamera(angle, m_settings.m_magnify, m_settings.m_shrink, m_settings, camera.Camera());
        return {static_cast<unsigned short>(size.m_x), static_cast<unsigned short>(size.m_y)};
    }

    void Make() { Editor::MakeSprites(m_settings, Bench::HullModelSize, "hull"); }

    ::Test::Registered<Common::SFrameUtility, ::Test::FakeFrameUtility> m_frames;
    ::Test::HeadlessRenderer m_stage;
    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    ::Test::Registered<Model::SBlueprint> m_blueprint = ::Test::Registered<Model::SBlueprint>::Adopt(Model::ManufactureBlueprint());
    std::unique_ptr<Tools::SGizmos> m_gizmos{Tools::ManufactureGizmos()};
    // "Editor/SolidBackgroundColor".
    boost::intrusive_ptr<Tools::IBackground> m_background = m_gizmos->CreateSolidBackground({0, 0, 255});
    boost::intrusive_ptr<Model::IModel> m_model = Bench::HullModel(*m_blueprint);
    Editor::SpriteMakerSettings m_settings;
    std::size_t m_cells = 0;
    std::size_t m_shown = 0;
    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> m_pictures;
    std::vector<Common::Rgb> m_backgrounds;
    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> m_sprites;
};

Scene& SharedScene()
{
    static Scene scene;
    return scene;
}

void Describe(benchmark::State& state, const Scene& scene)
{
    state.counters["cells"] = static_cast<double>(scene.m_cells);
    state.counters["shown"] = static_cast<double>(scene.m_shown);
}

// The eight views as MakeSprites aims them, each rendered and read back, nothing else.
void Frames(benchmark::State& state, const Vulkan::RenderedContentKinds& kinds)
{
    Scene& scene = SharedScene();
    const Editor::SpriteCamera camera(scene.m_settings, Bench::HullModelSize);
    for (auto _ : state)
    {
        for (int view = 0; view < Views; ++view)
        {
            benchmark::DoNotOptimize(scene.m_stage.Renderer().RunOfflineFrame(scene.Aim(camera, Scene::Angle(view)), kinds));
        }
    }
    Describe(state, scene);
}

void BareOfflineFrames(benchmark::State& state)
{
    Frames(state, Editor::SpriteKinds());
}

// A kind with nothing filed: the pass, the clear and the read-back of the same sizes.
void EmptyOfflineFrames(benchmark::State& state)
{
    Frames(state, {Vulkan::RenderedContentKind::Billboard});
}

void Cropping(benchmark::State& state)
{
    Scene& scene = SharedScene();
    for (auto _ : state)
    {
        for (int view = 0; view < Views; ++view)
        {
            benchmark::DoNotOptimize(Editor::CropToContent(scene.m_backgrounds[view], scene.m_pictures[view]));
        }
    }
}

void PngEncodingAndWriting(benchmark::State& state)
{
    Scene& scene = SharedScene();
    for (auto _ : state)
    {
        for (int view = 0; view < Views; ++view)
        {
            scene.m_sprites[view]->SaveAsPng(Editor::SpriteFileName("hull", Scene::Angle(view)));
        }
    }
}

void WholeSpriteSet(benchmark::State& state)
{
    Scene& scene = SharedScene();
    for (auto _ : state)
    {
        scene.Make();
    }
    Describe(state, scene);
}
} // namespace

BENCHMARK(BareOfflineFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EmptyOfflineFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cropping)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PngEncodingAndWriting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WholeSpriteSet)->Unit(benchmark::kMillisecond)->UseRealTime();
