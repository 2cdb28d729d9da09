/*
 * Turns the object tree under a UI root into a flat list of widgets sorted for drawing. Collect
 * starts a depth-first walk in Visit, which lays the widgets out, hands alpha, clip and panel down
 * by value in a Branch and files each widget with its sort keys; a stable sort then orders them.
 * Contains tests a point with the matrix and clip stored in an item.
 */
#include "platform/ui/UiTree.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "platform/ui/Bounds.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <algorithm>

namespace rt::ui {


// Keeps x and y of the two axes and of the translation and drops z: an unrotated, unscaled child
// 30 right of and 40 above the root sends its origin to (30, 40).
glm::mat3 UiTree::ToRoot(const Transform& root, const Transform& t) {
    const glm::mat4 m = root.worldToLocalMatrix() * t.localToWorldMatrix();
    return glm::mat3(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f), glm::vec3(m[3].x, m[3].y, 1.0f));
}

bool UiTree::Contains(const UiItem& item, glm::vec2 rootPoint) {
    if (item.clip && !item.clip->Contains(rootPoint)) return false;
    const glm::vec2 local = glm::vec2(glm::inverse(item.toRoot) * glm::vec3(rootPoint, 1.0f));
    return item.widget->localRect().Contains(local);
}

void UiTree::Visit(const Transform& root, Transform& t, Branch branch, DrawContext& ctx, int& panels,
                   std::vector<Keyed>& out) {
    GameObject& go = *t.gameObject();
    std::vector<Widget*> widgets;
    for (Widget* w : go.GetComponents<Widget>())
        if (w->enabled()) {
            w->Layout(ctx);  // anchors move the object before its placement is read
            widgets.push_back(w);
        }
    if (Panel* panel = go.GetComponent<Panel>(); panel && panel->enabled()) {
        branch.alpha *= panel->alpha;
        branch.panelDepth = panel->depth;
        // Counted across the whole walk, so two panels of equal depth keep their widgets apart; 0
        // is left for widgets under no panel.
        branch.panelIndex = ++panels;
        if (panel->clipping) {
            Bounds bounds;
            bounds.Add(ToRoot(root, t), panel->localClip());
            branch.clip = branch.clip ? branch.clip->Intersect(*bounds.box()) : *bounds.box();
        }
    }
    if (!widgets.empty()) {
        const glm::mat3 toRoot = ToRoot(root, t);
        // A pass of its own, before any item is made: two widgets here with alpha 0.5 both draw at
        // 0.25, and the children inherit that.
        for (Widget* w : widgets) branch.alpha *= w->alpha;
        for (Widget* w : widgets)
            out.push_back({UiItem{w, toRoot, branch.alpha, branch.clip}, branch.panelDepth, branch.panelIndex, w->depth});
    }
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (child->gameObject()->activeSelf()) Visit(root, *child, branch, ctx, panels, out);
    }
}

std::vector<UiItem> UiTree::Collect(UiRoot& root, DrawContext& ctx) {
    std::vector<Keyed> keyed;
    int panels = 0;
    const Transform& top = *root.transform();
    if (root.gameObject()->activeInHierarchy()) Visit(top, *root.transform(), Branch{}, ctx, panels, keyed);
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        if (a.panelIndex != b.panelIndex) return a.panelIndex < b.panelIndex;
        return a.depth < b.depth;
    });
    std::vector<UiItem> items;
    items.reserve(keyed.size());
    for (Keyed& k : keyed) items.push_back(k.item);
    return items;
}

}  // namespace rt::ui
