/*
 * Keeps one entry for each figure kind in a vector searched from front to back.
 */
#include "platform/render/FigureArt.hpp"

#include <algorithm>

namespace rt {

void FigureArt::Add(FigureKind kind, std::shared_ptr<const FigureLooks> looks, const FigurePoses& poses) {
    Figure figure{std::move(looks), &poses};
    auto known = std::find_if(figures_.begin(), figures_.end(), [kind](const auto& entry) { return entry.first == kind; });
    if (known != figures_.end()) known->second = std::move(figure);
    else figures_.emplace_back(kind, std::move(figure));
}

// The result points into the vector, so it holds only until an Add makes the vector grow.
const FigureArt::Figure* FigureArt::Find(FigureKind kind) const {
    for (const auto& [known, figure] : figures_)
        if (known == kind) return &figure;
    return nullptr;
}

}  // namespace rt
