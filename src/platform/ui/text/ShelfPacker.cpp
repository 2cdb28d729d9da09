#include "platform/ui/text/ShelfPacker.hpp"

namespace rt::ui {

std::optional<glm::ivec2> ShelfPacker::Insert(int w, int h) {
    const int pw = w + padding_;
    const int ph = h + padding_;
    if (pw > width_ || ph > height_) return std::nullopt;
    // The shortest shelf that fits, so small glyphs do not waste tall rows.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= ph && width_ - shelf.used >= pw && (!best || shelf.height < best->height)) best = &shelf;
    if (!best) {
        if (height_ - top_ < ph) return std::nullopt;
        shelves_.push_back({top_, ph, 0});
        top_ += ph;
        best = &shelves_.back();
    }
    const glm::ivec2 at{best->used, best->y};
    best->used += pw;
    return at;
}

}  // namespace rt::ui
