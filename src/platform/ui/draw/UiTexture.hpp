#pragma once
// An RGBA8 image the UI draws from (the glyph atlas pages). Backends upload it by id and upload
// it again whenever its version changes.
#include <cstdint>
#include <vector>

namespace rt::ui {

class UiTexture {
public:
    UiTexture(int width, int height);
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }
    // Rows of width * 4 bytes, straight alpha.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Writes a coverage mask as white texels whose alpha is the coverage; `alpha` holds w * h
    // bytes, row by row.
    void WriteCoverage(int x, int y, int w, int h, const std::uint8_t* alpha);
    std::uint8_t AlphaAt(int x, int y) const { return pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3]; }

private:
    int width_;
    int height_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace rt::ui
