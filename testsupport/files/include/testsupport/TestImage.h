/*
 * Holds an RGBA image in memory that tests fill pixel by pixel and write as PNG, BMP or TGA files,
 * or as PNG bytes, through stb_image_write; Check turns a failed file write into an exception.
 */
#pragma once
// Images that tests draw and write themselves, pixel by pixel, for the readers of image files.
#include <common/Rgb.h>

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Test
{
struct TestImage
{
    // All bytes start at zero, so an unset pixel is black with alpha 0.
    TestImage(int width, int height) : m_width(width), m_height(height), m_rgba(static_cast<std::size_t>(width * height) * 4) {}

    TestImage& Set(int column, int row, const Common::Rgb& color, std::uint8_t alpha = 255)
    {
        // Row-major, four bytes a pixel: in a 3-wide image, column 2 of row 1 starts at byte (1 *
        // 3 + 2) * 4 = 20. Column and row must lie inside the image.
        unsigned char* pixel = &m_rgba[static_cast<std::size_t>(row * m_width + column) * 4];
        pixel[0] = color.m_r;
        pixel[1] = color.m_g;
        pixel[2] = color.m_b;
        pixel[3] = alpha;
        return *this;
    }

    // Every pixel opaque, each in a colour of its own place.
    TestImage& FillOpaque()
    {
        for (int row = 0; row < m_height; ++row)
        {
            for (int column = 0; column < m_width; ++column)
            {
                Set(column, row, ColorAt(column, row));
            }
        }
        return *this;
    }

    static Common::Rgb ColorAt(int column, int row)
    {
        // The casts wrap modulo 256, so colours repeat every 32 columns (column 32 gives 257,
        // which wraps to 1) and every 32 rows.
        return {static_cast<std::uint8_t>(column * 8 + 1), static_cast<std::uint8_t>(row * 8 + 2), 77};
    }

    void WritePng(const std::filesystem::path& path) const
    {
        Check(stbi_write_png(path.c_str(), m_width, m_height, 4, m_rgba.data(), m_width * 4), path);
    }
    void WriteBmp(const std::filesystem::path& path) const { Check(stbi_write_bmp(path.c_str(), m_width, m_height, 4, m_rgba.data()), path); }
    void WriteTga(const std::filesystem::path& path) const { Check(stbi_write_tga(path.c_str(), m_width, m_height, 4, m_rgba.data()), path); }

    std::string PngBytes() const
    {
        std::string bytes;
        // Each chunk stb hands over is appended to bytes through the context pointer.
        stbi_write_png_to_func(
            [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size)); },
            &bytes, m_width, m_height, 4, m_rgba.data(), m_width * 4);
        return bytes;
    }

    int m_width;
    int m_height;
    std::vector<unsigned char> m_rgba;

private:
    static void Check(int written, const std::filesystem::path& path)
    {
        if (!written)
        {
            throw std::runtime_error("the test could not write " + path.string());
        }
    }
};
} // namespace Test
