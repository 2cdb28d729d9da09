#pragma once
// The looks of one kind of figure, a data asset: a renderer's variant number picks one, counting
// round the list (variant 9 of 9 looks is the first again).
//   { "asset": "FigureLooks", "looks": [ { "skin": "#EEBE96", "top": "#2E5C9C", ... } ] }
#include "platform/render/FigureLook.hpp"

#include <vector>

namespace rt {

class ReadContext;

struct FigureLooks {
    std::vector<FigureLook> looks;

    // `looks` is not empty.
    const FigureLook& ForVariant(int variant) const;

    static void Describe(TypeDescription<FigureLooks>& t);
    // A kind needs at least one look.
    void Validate(ReadContext& ctx) const;
};

}  // namespace rt
