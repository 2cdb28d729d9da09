#pragma once
// Sprites are icons the program paints from shapes. A painter draws its icon into a rectangle of
// the sprite's local space; the sprite's colour tints it and its fill masks it. Names map to
// painters; an alias names a painter with its own two colours (an atlas of the game's sprites
// authored in content maps "img_gun3" to the gun painter in that gun's colours).
#include "platform/Color.hpp"
#include "platform/render/Rect.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace rt::ui {

class IconPen;

struct IconColors {
    Color primary{1.0f, 1.0f, 1.0f, 1.0f};
    Color secondary{0.25f, 0.25f, 0.28f, 1.0f};
};

class IconRegistry {
public:
    using Painter = std::function<void(IconPen&, const Rect&, const IconColors&)>;

    // Registers the standard painters.
    IconRegistry();

    void Add(std::string name, Painter painter);
    // Throws std::invalid_argument when `painter` is not a known name.
    void Alias(std::string name, std::string_view painter, const IconColors& colors);
    bool Has(std::string_view name) const;

    // Paints the named icon; an unknown name paints a plain frame and is logged once.
    void Paint(std::string_view name, IconPen& pen, const Rect& rect, const Color& tint);

private:
    struct Entry {
        Painter painter;
        IconColors colors;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace rt::ui
