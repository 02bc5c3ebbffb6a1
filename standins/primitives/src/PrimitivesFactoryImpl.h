/*
 * Declares the factory that builds meshes and hands them to the renderer. It makes flat polygons,
 * solids of revolution, unit-cell brick shapes and an empty composite. It shades meshes with
 * colour gradients and publishes them by name, with plain or paletted vertices. ScaleAll,
 * TranslateAll and RotateAll queue steps over a whole mesh tree, and the steps act only when
 * ApplyAll runs.
 */
#pragma once
#include <primitives/PrimitivesFactory.h>

namespace Primitives
{
class PrimitivesFactoryImpl final : public SPrimitivesFactory
{
public:
    boost::intrusive_ptr<IMesh> CreatePolygon(const std::vector<Vyko::three_dimensional_coordinate<float>>& points) override;
    boost::intrusive_ptr<IMesh> CreateAnchoredPolygon(const Vyko::three_dimensional_coordinate<float>& anchor,
                                                      const std::vector<Vyko::three_dimensional_coordinate<float>>& outline,
                                                      bool anchorInside) override;
    // For CreateCylinder, CreateDisc and CreateCone, variant 0 stands the solid upright along +y,
    // ending at y = 0; any other value lays it along x with that many rings.
    boost::intrusive_ptr<IMesh> CreateCylinder(int variant, int segments) override;
    boost::intrusive_ptr<IMesh> CreateBrickCylinder(int variant, int segments) override;
    boost::intrusive_ptr<IMesh> CreateCube() override;
    boost::intrusive_ptr<IMesh> CreateDisc(int variant, int segments) override;
    boost::intrusive_ptr<IMesh> CreateCone(int variant, int segments, float length) override;
    boost::intrusive_ptr<IMesh> CreateBrickCone(int variant, int segments, float length) override;
    boost::intrusive_ptr<IMesh> CreateSquareTip() override;
    boost::intrusive_ptr<IMesh> CreateCorner() override;
    boost::intrusive_ptr<IMesh> CreateEmpty() override;
    boost::intrusive_ptr<IMesh> CreateWedge() override;
    boost::intrusive_ptr<IMesh> CreateTriangleTip() override;
    void ApplyGradient(const boost::intrusive_ptr<IMesh>& mesh, const Common::Rgb& base, const GradientEnd& x,
                       const GradientEnd& y, const GradientEnd& z) override;
    // Publishing again under a used name replaces that renderable's geometry. A mesh with more
    // vertices than a renderable can index is refused with a logged error.
    void PublishRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) override;
    // Each vertex is sent as an entry naming the nearest colour in the registered palette, under
    // the paletted content kind.
    void PublishPalettedRenderable(const boost::intrusive_ptr<IMesh>& mesh, std::string_view name) override;
    void ScaleAll(const Vyko::three_dimensional_coordinate<float>& factors, const boost::intrusive_ptr<IMesh>& mesh) override;
    void TranslateAll(const Vyko::three_dimensional_coordinate<float>& offset, const boost::intrusive_ptr<IMesh>& mesh) override;
    void RotateAll(const Vyko::three_dimensional_coordinate<float>& angles, const boost::intrusive_ptr<IMesh>& mesh) override;
    void ApplyAll(const boost::intrusive_ptr<IMesh>& mesh) override;
};
} // namespace Primitives
