/*
 * Picks a look by variant number and reports an empty list as a content error.
 */
#include "platform/render/FigureLooks.hpp"

#include "platform/content/ReadContext.hpp"
#include "platform/content/TypeDescription.hpp"

namespace rt {

const FigureLook& FigureLooks::ForVariant(int variant) const {
    const int count = static_cast<int>(looks.size());
    // The second step lifts negative remainders: with 9 looks, variant -1 gives -1, then 8, then
    // 8.
    return looks[static_cast<std::size_t>((variant % count + count) % count)];
}

void FigureLooks::Describe(TypeDescription<FigureLooks>& t) { t.Field("looks", &FigureLooks::looks); }

void FigureLooks::Validate(ReadContext& ctx) const {
    if (!looks.empty()) return;
    ReadContext::Step step(ctx, "looks");
    ctx.Fail("expected at least one look");
}

}  // namespace rt
