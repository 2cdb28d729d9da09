#pragma once
// The widgets under one UI root in drawing order, laid out, each with its placement in the root's
// UI units, its alpha (every widget and panel alpha down to it) and its clip rectangle (the
// intersection of the clipping panels above it). Panels draw in depth order, and within a panel
// its widgets in depth order; ties keep hierarchy order.
#include "platform/render/Rect.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace rt {
class Transform;
}

namespace rt::ui {

class Panel;
class UiRoot;
class Widget;
struct DrawContext;

struct UiItem {
    Widget* widget = nullptr;
    glm::mat3 toRoot{1.0f};
    float alpha = 1.0f;
    std::optional<Rect> clip;
};

class UiTree {
public:
    // Active objects and enabled widgets only.
    static std::vector<UiItem> Collect(UiRoot& root, DrawContext& ctx);
    // The 2D placement of `t` in the space of `root`.
    static glm::mat3 ToRoot(const Transform& root, const Transform& t);
    // Whether a point in root units lies on the item's rectangle and inside its clip.
    static bool Contains(const UiItem& item, glm::vec2 rootPoint);

private:
    struct Branch {
        float alpha = 1.0f;
        std::optional<Rect> clip;
        int panelDepth = 0;
        int panelIndex = 0;
    };
    struct Keyed {
        UiItem item;
        int panelDepth;
        int panelIndex;
        int depth;
    };
    static void Visit(const Transform& root, Transform& t, Branch branch, DrawContext& ctx, int& panels,
                      std::vector<Keyed>& out);
};

}  // namespace rt::ui
