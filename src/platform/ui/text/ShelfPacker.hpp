#pragma once
// Places small rectangles in a fixed page, row by row ("shelves"), as glyphs arrive. Glyphs of one
// size are about equally tall, so little space is lost.
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace rt::ui {

class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding = 1) : width_(width), height_(height), padding_(padding) {}

    // Top-left corner of the new rectangle, or empty when the page is full for it.
    std::optional<glm::ivec2> Insert(int w, int h);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    int width_;
    int height_;
    int padding_;
    int top_ = 0;  // first row below the last shelf
    std::vector<Shelf> shelves_;
};

}  // namespace rt::ui
