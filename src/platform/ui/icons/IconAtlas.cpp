/*
 * Reads icon entries, failing on painters outside the standard set, and registers them as aliases.
 */
#include "platform/ui/icons/IconAtlas.hpp"

namespace rt {

void Codec<ui::IconEntry>::Read(const nlohmann::json& j, ui::IconEntry& out, ReadContext& ctx) {
    RecordFields<ui::IconEntry>().ReadObject(&out, j, ctx, {});
    // Static, so the standard painters are registered once, not for each entry read.
    static const ui::IconRegistry standard;
    if (!standard.Has(out.painter)) ctx.Fail("unknown icon painter '" + out.painter + "'");
}

}  // namespace rt

namespace rt::ui {

void IconAtlas::AddTo(IconRegistry& registry) const {
    for (const IconEntry& e : icons) registry.Alias(e.name, e.painter, {e.primary, e.secondary});
}

}  // namespace rt::ui
