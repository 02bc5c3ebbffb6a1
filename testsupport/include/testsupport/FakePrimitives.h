#pragma once
// A recording fake of the primitives factory (primitives/PrimitivesFactory.h) and its meshes, for
// tests of the code that builds meshes. Nothing is computed: every call on the factory or on one
// of its meshes is written to one journal as a line of text, so a test can compare exact call
// sequences, and each mesh keeps what it was made from, its name, colour, parts and own calls.
// Publishing files an empty renderable of that name and kind in the registered renderer, when
// there is one, so code that publishes and then finds the renderable works as with the stand-in.
// Header-only: a test that uses it links primitives_headers and prism_headers, not the stand-in.
//
// Journal lines, meshes numbered from 1 in the order they are made:
//   "#3 = CreateCone 0 9 15"             a maker, with the new mesh's number and the arguments
//   "#3 Translate (0, 15, 0)"            an operation of mesh 3
//   "ScaleAll (0.5, 0.0625, 0.5) #1"     a factory operation on mesh 1
// A mesh's own Calls() hold its lines without the number: "Translate (0, 15, 0)",
// "ScaleAll (0.5, 0.0625, 0.5)", "Append #4". Floats are written in the shortest form that reads
// back as the same float (11.200001, -0.04), colours as "(r, g, b)", point lists as "[(..), (..)]".
//
// To fake a new operation: journal it with the mesh's Record (its own operation),
// RecordFactoryCall (a factory operation on it) or the factory's Make (a maker), and keep in the
// mesh whatever a test needs to inspect beyond the journal.
#include <common/Coordinates.h>
#include <common/Rgb.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/Prism.h>
#include <toolbelt/Singleton.h>

#include <boost/intrusive_ptr.hpp>

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Test
{
namespace PrimitivesText
{
using Vector = Vyko::three_dimensional_coordinate<float>;

inline std::string Of(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

inline std::string Of(const Vector& vector)
{
    return "(" + Of(vector.m_x) + ", " + Of(vector.m_y) + ", " + Of(vector.m_z) + ")";
}

inline std::string Of(const std::vector<Vector>& points)
{
    std::string text = "[";
    for (const auto& point : points)
    {
        text += (text.size() > 1 ? ", " : "") + Of(point);
    }
    return text + "]";
}

inline std::string Of(const Common::Rgb& color)
{
    return "(" + std::to_string(color.m_r) + ", " + std::to_string(color.m_g) + ", " + std::to_string(color.m_b) + ")";
}
} // namespace PrimitivesText

// The lines of one fake factory and all its meshes; meshes share it, so they may outlive the factory.
struct PrimitivesJournal
{
    std::vector<std::string> m_lines;
    int m_meshesMade = 0;
};

class FakePrimitiveMesh final : public Primitives::IMesh
{
public:
    using Vector = PrimitivesText::Vector;

    FakePrimitiveMesh(std::shared_ptr<PrimitivesJournal> journal, std::string maker)
        : m_journal(std::move(journal)), m_number(++m_journal->m_meshesMade), m_maker(std::move(maker))
    {
        m_journal->m_lines.push_back(Reference() + " = " + m_maker);
    }

    void RotateX(float angle) override { Record("RotateX " + PrimitivesText::Of(angle)); }
    void RotateY(float angle) override { Record("RotateY " + PrimitivesText::Of(angle)); }
    void RotateZ(float angle) override { Record("RotateZ " + PrimitivesText::Of(angle)); }
    void Translate(const Vector& offset) override { Record("Translate " + PrimitivesText::Of(offset)); }
    void Scale(const Vector& factors) override { Record("Scale " + PrimitivesText::Of(factors)); }
    void Optimize(float tolerance) override { Record("Optimize " + PrimitivesText::Of(tolerance)); }
    void SetColor(const Common::Rgb& color, std::int64_t part) override
    {
        Record("SetColor " + PrimitivesText::Of(color) + " " + std::to_string(part));
        m_color = color;
        m_colorPart = part;
    }
    void Append(const boost::intrusive_ptr<Primitives::IMesh>& part) override
    {
        auto& fake = Of(part);
        Record("Append " + fake.Reference());
        m_parts.emplace_back(&fake);
    }
    void SetName(const std::string& name) override
    {
        Record("SetName " + name);
        m_name = name;
    }
    void ApplyTransform() override { Record("ApplyTransform"); }
    void Flatten() override { Record("Flatten"); }

    // The mesh behind an interface pointer; throws for null and for meshes of other makers.
    static FakePrimitiveMesh& Of(const boost::intrusive_ptr<Primitives::IMesh>& mesh)
    {
        auto* fake = dynamic_cast<FakePrimitiveMesh*>(mesh.get());
        if (fake == nullptr)
        {
            throw std::invalid_argument("not a mesh of the fake primitives factory");
        }
        return *fake;
    }

    int Number() const { return m_number; }
    // "#" + number, as the journal names the mesh.
    std::string Reference() const { return "#" + std::to_string(m_number); }
    // The maker and its arguments: "CreateCube", "CreateCone 0 9 15".
    const std::string& Maker() const { return m_maker; }
    // The points a polygon was made from (the outline of an anchored one); empty for other makers.
    const std::vector<Vector>& Points() const { return m_points; }
    const std::optional<Vector>& Anchor() const { return m_anchor; }
    const std::optional<std::string>& Name() const { return m_name; }
    // The last colour set and the part index it was set for.
    const std::optional<Common::Rgb>& Color() const { return m_color; }
    std::int64_t ColorPart() const { return m_colorPart; }
    const std::vector<boost::intrusive_ptr<FakePrimitiveMesh>>& Parts() const { return m_parts; }
    // This mesh's journal lines without its number, factory operations on it included.
    const std::vector<std::string>& Calls() const { return m_calls; }

    // For the factory: a call on this mesh, written "#n " + call to the journal.
    void Record(const std::string& call)
    {
        m_calls.push_back(call);
        m_journal->m_lines.push_back(Reference() + " " + call);
    }
    // For the factory: its operation on this mesh, written call + " #n" to the journal.
    void RecordFactoryCall(const std::string& call)
    {
        m_calls.push_back(call);
        m_journal->m_lines.push_back(call + " " + Reference());
    }
    void SetPoints(std::vector<Vector> points, std::optional<Vector> anchor)
    {
        m_points = std::move(points);
        m_anchor = anchor;
    }

private:
    std::shared_ptr<PrimitivesJournal> m_journal;
    int m_number;
    std::string m_maker;
    std::vector<Vector> m_points;
    std::optional<Vector> m_anchor;
    std::optional<std::string> m_name;
    std::optional<Common::Rgb> m_color;
    std::int64_t m_colorPart = 0;
    std::vector<boost::intrusive_ptr<FakePrimitiveMesh>> m_parts;
    std::vector<std::string> m_calls;
};

class FakePrimitivesFactory final : public Primitives::SPrimitivesFactory
{
public:
    using Vector = PrimitivesText::Vector;
    using Mesh = boost::intrusive_ptr<Primitives::IMesh>;

    Mesh CreatePolygon(const std::vector<Vector>& points) override
    {
        auto mesh = Make("CreatePolygon " + PrimitivesText::Of(points));
        mesh->SetPoints(points, std::nullopt);
        return mesh;
    }
    Mesh CreateAnchoredPolygon(const Vector& anchor, const std::vector<Vector>& outline, bool inside) override
    {
        auto mesh = Make("CreateAnchoredPolygon " + PrimitivesText::Of(anchor) + " " + PrimitivesText::Of(outline) +
                         (inside ? " true" : " false"));
        mesh->SetPoints(outline, anchor);
        return mesh;
    }
    Mesh CreateCylinder(int variant, int segments) override { return Make(Solid("CreateCylinder", variant, segments)); }
    Mesh CreateBrickCylinder(int variant, int segments) override
    {
        return Make(Solid("CreateBrickCylinder", variant, segments));
    }
    Mesh CreateCube() override { return Make("CreateCube"); }
    Mesh CreateDisc(int variant, int segments) override { return Make(Solid("CreateDisc", variant, segments)); }
    Mesh CreateCone(int variant, int segments, float length) override
    {
        return Make(Solid("CreateCone", variant, segments) + " " + PrimitivesText::Of(length));
    }
    Mesh CreateBrickCone(int variant, int segments, float length) override
    {
        return Make(Solid("CreateBrickCone", variant, segments) + " " + PrimitivesText::Of(length));
    }
    Mesh CreateSquareTip() override { return Make("CreateSquareTip"); }
    Mesh CreateCorner() override { return Make("CreateCorner"); }
    Mesh CreateEmpty() override { return Make("CreateEmpty"); }
    Mesh CreateWedge() override { return Make("CreateWedge"); }
    Mesh CreateTriangleTip() override { return Make("CreateTriangleTip"); }
    // "ApplyGradient (r, g, b) x (r, g, b) y - z -": a "-" for an end that is not present.
    void ApplyGradient(const Mesh& mesh, const Common::Rgb& base, const Primitives::GradientEnd& x,
                       const Primitives::GradientEnd& y, const Primitives::GradientEnd& z) override
    {
        auto end = [](const Primitives::GradientEnd& end) {
            return end.m_present ? PrimitivesText::Of(Common::Rgb{end.m_red, end.m_green, end.m_blue}) : std::string("-");
        };
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("ApplyGradient " + PrimitivesText::Of(base) + " x " + end(x) +
                                                      " y " + end(y) + " z " + end(z));
    }
    void PublishRenderable(const Mesh& mesh, std::string_view name) override
    {
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("PublishRenderable " + std::string(name));
        File(name, Vulkan::RenderedContentKind::Triangles);
    }
    void PublishPalettedRenderable(const Mesh& mesh, std::string_view name) override
    {
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("PublishPalettedRenderable " + std::string(name));
        File(name, Vulkan::RenderedContentKind::TrianglesPaletted);
    }
    void ScaleAll(const Vector& factors, const Mesh& mesh) override
    {
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("ScaleAll " + PrimitivesText::Of(factors));
    }
    void TranslateAll(const Vector& offset, const Mesh& mesh) override
    {
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("TranslateAll " + PrimitivesText::Of(offset));
    }
    void RotateAll(const Vector& angles, const Mesh& mesh) override
    {
        FakePrimitiveMesh::Of(mesh).RecordFactoryCall("RotateAll " + PrimitivesText::Of(angles));
    }
    void ApplyAll(const Mesh& mesh) override { FakePrimitiveMesh::Of(mesh).RecordFactoryCall("ApplyAll"); }

    // Every line so far, of the factory and of all its meshes, in call order.
    const std::vector<std::string>& Journal() const { return m_journal->m_lines; }
    void ClearJournal() { m_journal->m_lines.clear(); }
    // Every mesh made, in order; the factory keeps them alive.
    const std::vector<boost::intrusive_ptr<FakePrimitiveMesh>>& Meshes() const { return m_meshes; }

    // For a new maker: a mesh whose journal line is "#n = " + maker.
    boost::intrusive_ptr<FakePrimitiveMesh> Make(std::string maker)
    {
        m_meshes.emplace_back(new FakePrimitiveMesh(m_journal, std::move(maker)));
        return m_meshes.back();
    }

private:
    static void File(std::string_view name, Vulkan::RenderedContentKind kind)
    {
        if (Vyko::Singleton<Vulkan::SPrism>::HasInstance())
        {
            Vyko::Singleton<Vulkan::SPrism>::Instance()->GetOrCreateRenderable(std::string(name), kind);
        }
    }

    static std::string Solid(const char* maker, int variant, int segments)
    {
        return std::string(maker) + " " + std::to_string(variant) + " " + std::to_string(segments);
    }

    std::shared_ptr<PrimitivesJournal> m_journal = std::make_shared<PrimitivesJournal>();
    std::vector<boost::intrusive_ptr<FakePrimitiveMesh>> m_meshes;
};
} // namespace Test
