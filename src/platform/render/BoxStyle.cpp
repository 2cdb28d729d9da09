#include "platform/render/BoxStyle.hpp"

#include <array>
#include <utility>

namespace rt {

namespace {
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// One palette for the whole game: a building at night, cool backdrops behind warm rooms.
constexpr Color kInk = Rgb(24, 22, 30);
const std::array<std::pair<std::string_view, BoxStyle>, 13> kStyles{{
    {"BG_BACK", {Rgb(64, 74, 104), Rgb(74, 86, 118), Rgb(40, 44, 64), BoxPattern::Wallpaper, false}},
    {"BG_WALL", {Rgb(132, 92, 80), Rgb(98, 66, 60), kInk, BoxPattern::Bricks, true}},
    {"BG_OBJ", {Rgb(150, 112, 74), Rgb(188, 148, 100), kInk, BoxPattern::Furniture, true}},
    {"BG_COLL", {Rgb(96, 98, 112), Rgb(178, 172, 160), kInk, BoxPattern::Slab, true}},
    {"CLIMB", {Rgb(70, 78, 92, 0.55f), Rgb(214, 176, 72), kInk, BoxPattern::Ladder, false}},
    {"BG_COLL_PUSH", {Rgb(184, 126, 62), Rgb(128, 82, 36), kInk, BoxPattern::Crate, true}},
    {"BG_NONE", {Rgb(96, 98, 112), Rgb(178, 172, 160), kInk, BoxPattern::Slab, true}},
    {"water", {Rgb(58, 146, 226, 0.45f), Rgb(170, 220, 255, 0.85f), Rgb(30, 80, 140, 0.6f), BoxPattern::Water, false}},
    {"electric", {Rgb(250, 228, 90, 0.3f), Rgb(255, 252, 210), Rgb(230, 190, 40, 0.8f), BoxPattern::Electric, false}},
    {"door", {Rgb(122, 84, 52), Rgb(156, 112, 70), kInk, BoxPattern::Door, true}},
    {"glass", {Rgb(120, 170, 210, 0.5f), Rgb(230, 245, 255, 0.7f), kInk, BoxPattern::Glass, true}},
    {"shadow", {Rgb(0, 0, 0, 0.35f), Rgb(0, 0, 0, 0.0f), kInk, BoxPattern::Plain, false}},
    {"plain", {Rgb(150, 150, 160), Rgb(190, 190, 200), kInk, BoxPattern::Plain, true}},
}};
}  // namespace

const BoxStyle* BoxStyle::Find(std::string_view name) {
    for (const auto& [key, style] : kStyles)
        if (key == name) return &style;
    return nullptr;
}

}  // namespace rt
