#pragma once
// The figures the renderer can draw, by kind: the looks of a kind's variants and how it moves.
// The game hands them over at start-up; a renderer of a kind nobody handed over draws nothing.
#include "platform/render/FigureLooks.hpp"
#include "platform/render/FigurePoses.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace rt {

// A kind of figure: a number the game gives its kinds (and names for content).
enum class FigureKind : int {};

class FigureArt {
public:
    struct Figure {
        std::shared_ptr<const FigureLooks> looks;
        const FigurePoses* poses;  // outlives the renderer
    };

    // `looks` holds at least one look. A kind handed over again takes the new looks and poses.
    void Add(FigureKind kind, std::shared_ptr<const FigureLooks> looks, const FigurePoses& poses);
    // Null for a kind nobody handed over.
    const Figure* Find(FigureKind kind) const;

private:
    std::vector<std::pair<FigureKind, Figure>> figures_;
};

}  // namespace rt
