/*
 * Binds the panel's authored fields by name; the clip rectangle is not stored but computed from
 * them by localClip.
 */
#include "platform/ui/widgets/Panel.hpp"

namespace rt::ui {

void Panel::Describe(TypeDescription<Panel>& t) {
    t.Field("depth", &Panel::depth)
        .Field("alpha", &Panel::alpha)
        .Field("clipping", &Panel::clipping)
        .Field("clipSize", &Panel::clipSize)
        .Field("clipCenter", &Panel::clipCenter)
        .Field("clipOffset", &Panel::clipOffset);
}

}  // namespace rt::ui
