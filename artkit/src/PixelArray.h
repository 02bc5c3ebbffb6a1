#pragma once
// The only pixel array: one buffer of width × height colours, rows from the top.
#include <artkit/PixelArray.h>

#include <memory>

namespace Tools
{
class PixelArray final : public IPixelArray
{
public:
    // Filled with (0,0,0,0) the array is all zero bytes and unstamped; any other colour stamps it.
    static boost::intrusive_ptr<IPixelArray> Filled(PixelSize size, const Color& color);
    // Any format stb_image decodes, as 8-bit RGBA. A missing or undecodable file gives a 0 × 0
    // array, silently: callers test the size.
    static boost::intrusive_ptr<IPixelArray> FromFile(const std::string& path);

    PixelSize GetSize() const override;
    void SetPixel(unsigned short x, unsigned short y, const Color& color) override;
    Color GetPixel(unsigned short x, unsigned short y) const override;
    void SetRow(unsigned short x, unsigned short y, const std::vector<Color>& pixels) override;
    void SetColumn(unsigned short x, unsigned short y, const std::vector<Color>& pixels) override;
    void FillRectangle(unsigned short x, unsigned short y, unsigned short width, unsigned short height, Color color) override;
    void SetRectangle(unsigned short x, unsigned short y, unsigned short width, const std::vector<Color>& pixels) override;
    void DrawPixelArray(std::int32_t x, std::int32_t y, const boost::intrusive_ptr<IPixelArray>& source) override;
    Vyko::four_dimensional_coordinate<float> SampleBilinear(Vyko::two_dimensional_coordinate<float> uv) const override;
    PixelRowSpan GetRowSpan(unsigned short x, unsigned short y, unsigned short maxCount) const override;
    void Fill(const Color& color) override;
    const Color* Data() const override;
    Color* Data() override;
    std::uint64_t GetByteSize() const override;
    Vyko::AtomicWriteResult SaveAsPng(const std::string& path) const override;
    std::uint64_t GetChangeStamp() const override;
    void ConformToPalette(const IPalette& palette) override;
    bool Equals(const IPixelArray& other) const override;

private:
    PixelArray(PixelSize size, std::shared_ptr<Color[]> pixels);

    std::uint64_t PixelCount() const;
    Color* RowStart(unsigned short x, unsigned short y) const;
    // Takes the message totem's frame number; throws Vyko::MissingInstance without a totem.
    void Stamp();

    unsigned short m_width = 0;
    unsigned short m_height = 0;
    std::shared_ptr<Color[]> m_pixels;
    std::uint64_t m_changeStamp = 0;
};
} // namespace Tools
