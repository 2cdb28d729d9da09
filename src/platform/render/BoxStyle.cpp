/*
 * Names a box style's fields for data assets; BoxLooks::Style takes them over through its Base
 * call.
 */
#include "platform/render/BoxStyle.hpp"

#include "platform/content/TypeDescription.hpp"

namespace rt {

void BoxStyle::Describe(TypeDescription<BoxStyle>& t) {
    t.Field("fill", &BoxStyle::fill)
        .Field("detail", &BoxStyle::detail)
        .Field("outline", &BoxStyle::outline)
        .Field("pattern", &BoxStyle::pattern)
        .Field("outlined", &BoxStyle::outlined);
}

}  // namespace rt
