/*
 * Keeps painters by name and runs them with their colours multiplied by a tint. The constructor
 * fills in the standard painters, which Alias and the fallback in Paint build on.
 */
#include "platform/ui/icons/IconRegistry.hpp"

#include "platform/ui/icons/IconPen.hpp"
#include "platform/ui/icons/StandardIcons.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace rt::ui {

namespace {
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

IconRegistry::IconRegistry() { AddStandardIcons(*this); }

// An existing name is replaced, and its colours go back to the defaults.
void IconRegistry::Add(std::string name, Painter painter) { entries_[std::move(name)] = {std::move(painter), {}}; }

void IconRegistry::Alias(std::string name, std::string_view painter, const IconColors& colors) {
    auto it = entries_.find(painter);
    if (it == entries_.end()) throw std::invalid_argument("no icon painter named '" + std::string(painter) + "'");
    // The painter is copied, so replacing the source name later leaves the alias as it was. The
    // source's own colours are not taken over.
    Painter copy = it->second.painter;
    entries_[std::move(name)] = {std::move(copy), colors};
}

bool IconRegistry::Has(std::string_view name) const { return entries_.contains(name); }

void IconRegistry::Paint(std::string_view name, IconPen& pen, const Rect& rect, const Color& tint) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        if (reported_.emplace(name).second) spdlog::warn("sprite '{}' has no icon painter", name);
        // Relies on the constructor having registered "frame"; nothing here removes entries.
        it = entries_.find("frame");
    }
    const IconColors& own = it->second.colors;
    it->second.painter(pen, rect, IconColors{Times(own.primary, tint), Times(own.secondary, tint)});
}

}  // namespace rt::ui
