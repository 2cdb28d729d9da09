/*
 * Keeps one button focused in the scope opened last and turns menu controls into moves, presses
 * and clicks on it. Process settles scope and focus through Follow, then handles accept, back and
 * directions in that order. Changes of focus go through Focus, which drops a press held on another
 * button, records the position and scrolls the button into view. Scope, focus and held press are
 * kept as references that can become null between frames, so they are tested before use.
 */
#include "platform/ui/focus/FocusNavigator.hpp"

#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Bounds.hpp"
#include "platform/ui/Presses.hpp"
#include "platform/ui/UiTree.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "platform/ui/focus/FocusScope.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/ScrollView.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace rt::ui {

namespace {

constexpr std::array<const char*, 4> kDirectionControls{"MenuUp", "MenuDown", "MenuLeft", "MenuRight"};
// Same order as the control names above, since one index serves both; y points up.
const std::array<glm::vec2, 4> kDirections{glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(-1, 0), glm::vec2(1, 0)};
// Choosing a neighbour: a gap beside counts this much more than the gap ahead, and the offset
// between centres this much.
constexpr float kSidewaysWeight = 2.0f;
constexpr float kCentreWeight = 0.1f;
constexpr float kAhead = 1.0f;  // UI units a neighbour's centre must lie ahead

// A rectangle's low and high ends along an axis direction (x: low, y: high).
glm::vec2 Extent(const Rect& r, glm::vec2 axis) {
    // The axis may point to negative values, so the ends are sorted after projection: x from 10 to
    // 30 along (-1, 0) gives low -30 and high -10.
    const float a = glm::dot(r.min, axis), b = glm::dot(r.max, axis);
    const float c = glm::dot(glm::vec2(r.min.x, r.max.y), axis), d = glm::dot(glm::vec2(r.max.x, r.min.y), axis);
    return {std::min({a, b, c, d}), std::max({a, b, c, d})};
}

FocusScope* FrontScope() {
    FocusScope* front = nullptr;
    // The latest opened scope wins; on a tie the one found first stays.
    for (FocusScope* scope : FindObjectsOfType<FocusScope>())
        if (scope->isActiveAndEnabled() && (!front || scope->openedAt() > front->openedAt())) front = scope;
    return front;
}

bool Holds(const std::vector<Button*>& list, const Button* button) {
    return std::find(list.begin(), list.end(), button) != list.end();
}

// The button and its highlight.
void Reveal(Button& button) {
    ScrollView* view = button.GetComponentInParent<ScrollView>();
    const Widget* widget = button.target();
    if (!view || !widget) return;
    const Rect r = widget->localRect();
    // The margin brings the whole highlight into view, not just the button's own rectangle.
    const glm::vec2 margin(FocusNavigator::kHighlightMargin);
    view->Reveal(*widget->transform(), Rect{r.min - margin, r.max + margin});
}

}  // namespace

// Rectangles are converted to the scope's space so that buttons under different parents can be
// compared. Without a target widget or a scope the result is a default rectangle.
Rect FocusNavigator::Area(const Button& button) const {
    const Widget* widget = button.target();
    const FocusScope* scope = scope_.get();
    if (!widget || !scope) return {};
    Bounds bounds;
    bounds.Add(UiTree::ToRoot(*scope->transform(), *widget->transform()), widget->localRect());
    return *bounds.box();
}

glm::vec2 FocusNavigator::At(const Button& button) const { return Area(button).center(); }

void FocusNavigator::Process(Input& input, const Controls* controls, float realSeconds) {
    tookInput_ = false;
    // This comes before the controls are handled, so a key used in the same frame shows the
    // highlight again.
    if (input.pointer().Used() || input.touches().count() > 0) shown_ = false;
    // A pad pulled out lets go of everything it held: nothing is clicked and nothing repeats.
    if (input.gamepad().disconnectedThisFrame()) {
        EndAccept(false);
        heldDirection_ = -1;
    }
    Follow();
    if (!controls || !scope_) return;
    // Accept goes before Navigate so that a release still clicks the focused button; a move first
    // would drop the press.
    Accept(*controls);
    Back(*controls);
    Navigate(*controls, realSeconds);
}

void FocusNavigator::Follow() {
    FocusScope* front = FrontScope();
    // A window shown again within one frame (redrawn in a new language) keeps its focus.
    if (front != scope_.get()) {
        EndAccept(false);
        heldDirection_ = -1;
        // The old scope must be told while focused_ still holds its button. The new scope is then
        // set before Focus, because positions are measured in its units.
        if (FocusScope* covered = scope_.get()) covered->Remember(focused_.get());
        scope_ = front;
        Focus(front ? front->Opening() : nullptr);
        return;
    }
    if (!front) return;
    const std::vector<Button*> focusables = front->Focusables();
    if (Holds(focusables, focused_.get())) return;
    Button* nearest = nullptr;
    // The focused button can no longer be measured here, so the nearest one to its last recorded
    // position takes over. With nothing focusable the focus becomes null.
    float best = std::numeric_limits<float>::max();
    for (Button* button : focusables)
        if (const float d = glm::distance(At(*button), lastAt_); d < best) {
            best = d;
            nearest = button;
        }
    Focus(nearest);
}

Button* FocusNavigator::Focused() {
    // A button may have been hidden since Process ran, so the focus is mended again before it is
    // handed out.
    Follow();
    return focused_.get();
}

Button* FocusNavigator::Highlighted() { return shown_ ? Focused() : nullptr; }

void FocusNavigator::Focus(Button* button) {
    // Focusing the button already being pressed keeps the press; any other target, null included,
    // ends it without a click.
    if (accepting_ && accepting_.get() != button) EndAccept(false);
    if (button && button != focused_.get()) spdlog::debug("focus on {}", button->gameObject()->name());
    focused_ = button;
    if (!button) return;
    lastAt_ = At(*button);
    Reveal(*button);
}

void FocusNavigator::Navigate(const Controls& controls, float realSeconds) {
    // When several directions go down in one frame, the last in the table wins, so right beats up.
    int pushed = -1;
    for (int d = 0; d < static_cast<int>(kDirectionControls.size()); ++d)
        if (controls.Down(kDirectionControls[static_cast<std::size_t>(d)])) pushed = d;
    if (pushed >= 0) {
        heldDirection_ = pushed;
        repeatIn_ = kRepeatDelay;
        return Step(pushed);
    }
    if (heldDirection_ < 0) return;
    if (!controls.Held(kDirectionControls[static_cast<std::size_t>(heldDirection_)])) {
        heldDirection_ = -1;
        return;
    }
    repeatIn_ -= realSeconds;
    if (repeatIn_ > 0.0f) return;
    // Adding the interval carries the overshoot along: at -0.02 the next wait is 0.13 seconds. A
    // long frame still makes only one step.
    repeatIn_ += kRepeatInterval;
    Step(heldDirection_);
}

void FocusNavigator::Step(int direction) {
    tookInput_ = true;
    Button* from = focused_.get();
    const FocusScope* scope = scope_.get();
    if (!from || !scope) return;
    // The first push after the mouse shows where the focus is; the next ones move it.
    if (!shown_) {
        shown_ = true;
        return;
    }
    const std::vector<Button*> focusables = scope->Focusables();
    if (scope->ordered()) {
        const auto at = std::find(focusables.begin(), focusables.end(), from);
        // In an ordered scope, down (1) and right (3) go forward through the list and the others
        // go back, stopping at the ends without wrapping.
        const bool forward = direction == 1 || direction == 3;
        if (at == focusables.end()) return;
        if (forward && at + 1 != focusables.end()) Focus(*(at + 1));
        if (!forward && at != focusables.begin()) Focus(*(at - 1));
        return;
    }
    const glm::vec2 toward = kDirections[static_cast<std::size_t>(direction)];
    // The sign of this axis does not matter, as the gap beside is taken on both sides and the
    // offset is absolute.
    const glm::vec2 across(toward.y, -toward.x);
    const Rect origin = Area(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* button : focusables) {
        const Rect area = Area(*button);
        // Asking for a centre at least one unit ahead keeps a push up from landing on a button
        // level with this one.
        if (button == from || glm::dot(area.center() - origin.center(), toward) < kAhead) continue;
        // The gap between the facing edges, the gap beside (none when they overlap sideways),
        // and a little of the offset between centres to part buttons in one row.
        const float gap = std::max(0.0f, Extent(area, toward).x - Extent(origin, toward).y);
        const float beside = std::max({0.0f, Extent(area, across).x - Extent(origin, across).y,
                                       Extent(origin, across).x - Extent(area, across).y});
        const float offset = std::abs(glm::dot(area.center() - origin.center(), across));
        // A button 20 ahead, overlapping sideways with centres 10 apart, scores 21. One 5 ahead,
        // 10 beside and 60 off centre scores 5 + 20 + 6 = 31 and loses. Equal scores keep the
        // earlier button.
        const float score = gap + kSidewaysWeight * beside + kCentreWeight * offset;
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    if (best) Focus(best);
}

void FocusNavigator::Accept(const Controls& controls) {
    if (controls.Down("MenuAccept")) {
        tookInput_ = true;
        shown_ = true;
        Button* button = focused_.get();
        // A further push during a held press starts no second one, yet still counts as input
        // taken.
        if (!button || accepting_) return;
        accepting_ = button;
        button->PointerDown();
        Presses::Press(*button->gameObject(), true);
    }
    if (controls.Up("MenuAccept") && accepting_) {
        tookInput_ = true;
        EndAccept(true);
    }
}

void FocusNavigator::EndAccept(bool click) {
    Button* button = accepting_.get();
    // Cleared before the release is sent, so a nested call finds no press and returns.
    accepting_ = nullptr;
    if (!button) return;
    button->PointerUp();
    GameObject& go = *button->gameObject();
    Presses::Press(go, false);
    if (click && button == focused_.get()) Presses::Click(go);
}

void FocusNavigator::Back(const Controls& controls) {
    if (!controls.Down("MenuBack")) return;
    tookInput_ = true;
    shown_ = true;
    // Accept ran just before, and its click may have closed the scope, so the reference is tested
    // again.
    Button* button = scope_ ? scope_->Back() : nullptr;
    if (!button) return;
    // A press held by accept ends without a click before the back button gets its own. That one is
    // pressed, released and clicked within this call, so letting go of MenuBack does nothing.
    EndAccept(false);
    GameObject& go = *button->gameObject();
    button->PointerDown();
    Presses::Press(go, true);
    button->PointerUp();
    Presses::Press(go, false);
    Presses::Click(go);
}

}  // namespace rt::ui
