#pragma once
// The game's sprite names as a data asset: each names one of the program's icon painters and the
// two colours it is painted in, e.g. { "name": "img_gun3", "painter": "gun", "primary": "#8FD14F" }.
// An unknown painter is a content error.
#include "platform/Color.hpp"
#include "platform/content/Codec.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/ui/icons/IconRegistry.hpp"

#include <string>
#include <vector>

namespace rt::ui {

struct IconEntry {
    static void Describe(TypeDescription<IconEntry>& t) {
        t.Field("name", &IconEntry::name)
            .Field("painter", &IconEntry::painter)
            .Field("primary", &IconEntry::primary)
            .Field("secondary", &IconEntry::secondary);
    }

    std::string name;
    std::string painter;
    Color primary = IconColors{}.primary;
    Color secondary = IconColors{}.secondary;
};

}  // namespace rt::ui

namespace rt {

template <>
struct Codec<ui::IconEntry> {
    static void Read(const nlohmann::json& j, ui::IconEntry& out, ReadContext& ctx);
    static nlohmann::json Write(const ui::IconEntry& v, WriteContext& ctx) {
        return RecordFields<ui::IconEntry>().WriteObject(&v, ctx);
    }
};

}  // namespace rt

namespace rt::ui {

struct IconAtlas {
    static void Describe(TypeDescription<IconAtlas>& t) { t.Field("icons", &IconAtlas::icons); }

    std::vector<IconEntry> icons;

    void AddTo(IconRegistry& registry) const;
};

}  // namespace rt::ui
