/*
 * Moves a panel's content by dragging, gliding and springing back, all through MoveRelative. Drag
 * moves the content at once and adds up the frame's movement, which Tick turns into a velocity.
 * After EndDrag, Tick uses that velocity to glide, then lets RestrictOffset pull the content back
 * to its limits. Window and content are both measured in the panel object's local space, so their
 * edges compare directly.
 */
#include "platform/ui/widgets/ScrollView.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/ui/Bounds.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTree.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>

namespace rt::ui {

namespace {

constexpr float kRestingSpeed = 1.0f;  // UI units per second
constexpr float kSnapDistance = 0.5f;  // UI units

// How far the content must move on one axis to cover the window [lo, hi].
float AxisOffset(float contentLo, float contentHi, float lo, float hi, bool alignHigh) {
    // Content that fits is aligned to one edge: 0..50 in a window of 0..100 moves by 50 with
    // alignHigh, else by 0. Larger content moves only to close a gap: 10..210 moves by -10.
    if (contentHi - contentLo <= hi - lo) return alignHigh ? hi - contentHi : lo - contentLo;
    if (contentLo > lo) return lo - contentLo;
    if (contentHi < hi) return hi - contentHi;
    return 0.0f;
}

// How far a span must move on one axis to lie inside the window [lo, hi] (its low edge first).
float IntoWindow(float spanLo, float spanHi, float lo, float hi) {
    if (spanLo < lo) return lo - spanLo;
    if (spanHi > hi) return hi - spanHi;
    return 0.0f;
}

}  // namespace

void ScrollView::Describe(TypeDescription<ScrollView>& t) {
    t.Field("movement", &ScrollView::movement)
        .Field("dampen", &ScrollView::dampen)
        .Field("springStrength", &ScrollView::springStrength)
        .Field("restrictWithinPanel", &ScrollView::restrictWithinPanel);
}

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

void ScrollView::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Track(this);
}

void ScrollView::OnDisable() {
    // A drag or glide cut short by disabling does not resume on the next enable.
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    if (UiSystem* ui = UiSystem::Current()) ui->Untrack(this);
}

glm::vec2 ScrollView::Constrain(glm::vec2 d) const {
    if (movement == Movement::Horizontal) d.y = 0.0f;
    if (movement == Movement::Vertical) d.x = 0.0f;
    return d;
}

void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    frameDrag_ = glm::vec2(0.0f);
}

void ScrollView::Drag(glm::vec2 delta) {
    if (!dragging_) return;
    delta = Constrain(delta);
    frameDrag_ += delta;
    MoveRelative(delta);
}

// The velocity is kept, and the next Tick glides on with it.
void ScrollView::EndDrag() { dragging_ = false; }

void ScrollView::MoveRelative(glm::vec2 delta) {
    Panel* p = panel();
    if (!p || delta == glm::vec2(0.0f)) return;
    const glm::vec3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x + delta.x, at.y + delta.y, at.z});
    // The opposite shift keeps the window in place: moving the object by 30 moves the clip centre
    // by -30 in its local space.
    p->clipOffset -= delta;
}

void ScrollView::Reveal(const Transform& t, const Rect& rect) {
    const Panel* p = panel();
    // While a pointer holds the content, the drag has priority.
    if (!p || dragging_) return;
    Bounds bounds;
    bounds.Add(UiTree::ToRoot(*transform(), t), rect);
    const Rect window = p->localClip();
    // The box exists because a rectangle was added just above.
    const Rect shown = *bounds.box();
    velocity_ = glm::vec2(0.0f);
    MoveRelative(Constrain({IntoWindow(shown.min.x, shown.max.x, window.min.x, window.max.x),
                            IntoWindow(shown.min.y, shown.max.y, window.min.y, window.max.y)}));
}

std::optional<Rect> ScrollView::ContentBounds() const {
    Bounds bounds;
    const Transform& self = *transform();
    // Starts at the children, so widgets on the scroll view's own object do not count. An inactive
    // child drops its whole subtree, while a disabled widget drops only itself.
    std::function<void(const Transform&)> visit = [&](const Transform& t) {
        for (int i = 0; i < t.childCount(); ++i) {
            const Transform& child = *t.GetChild(i);
            if (!child.gameObject()->activeSelf()) continue;
            const glm::mat3 m = UiTree::ToRoot(self, child);
            for (const Widget* w : child.gameObject()->GetComponents<Widget>())
                if (w->enabled()) bounds.Add(m, w->localRect());
            visit(child);
        }
    };
    visit(self);
    return bounds.box();
}

glm::vec2 ScrollView::RestrictOffset() const {
    const Panel* p = panel();
    const std::optional<Rect> content = ContentBounds();
    if (!p || !content) return glm::vec2(0.0f);
    const Rect window = p->localClip();
    // Y grows upward, so aligning to the high edge there rests short content at the top.
    return Constrain({AxisOffset(content->min.x, content->max.x, window.min.x, window.max.x, false),
                      AxisOffset(content->min.y, content->max.y, window.min.y, window.max.y, true)});
}

bool ScrollView::settled() const {
    return !dragging_ && velocity_ == glm::vec2(0.0f) && (!restrictWithinPanel || RestrictOffset() == glm::vec2(0.0f));
}

void ScrollView::Tick(float dt) {
    // Also guards the division by dt below.
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Averages the old velocity with this frame's speed: 10 units in 0.02 s is 500, so from
        // rest it becomes 250, then 375. A pointer held still halves it each frame, so letting go
        // after a pause hardly glides.
        velocity_ = glm::mix(velocity_, frameDrag_ / dt, 0.5f);
        frameDrag_ = glm::vec2(0.0f);
        return;
    }
    if (velocity_ != glm::vec2(0.0f)) {
        MoveRelative(velocity_ * dt);
        velocity_ *= std::exp(-dampen * dt);
        // Exponential decay alone never reaches zero, and settled() needs exactly zero.
        if (glm::length(velocity_) < kRestingSpeed) velocity_ = glm::vec2(0.0f);
    }
    if (!restrictWithinPanel) return;
    const glm::vec2 back = RestrictOffset();
    if (back == glm::vec2(0.0f)) return;
    // Gliding further out is over; the spring pulls the rest of the way.
    if (back.x * velocity_.x < 0.0f) velocity_.x = 0.0f;
    if (back.y * velocity_.y < 0.0f) velocity_.y = 0.0f;
    // The exponential makes the pull independent of frame rate: strength 12 at 1/60 s covers about
    // 18% of the remaining way. The last half unit is taken in one step, since the shrinking steps
    // would otherwise creep towards the limit.
    MoveRelative(glm::length(back) <= kSnapDistance ? back : back * (1.0f - std::exp(-springStrength * dt)));
}

}  // namespace rt::ui
