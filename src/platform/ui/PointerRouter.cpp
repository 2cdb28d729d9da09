/*
 * Follows each pointer from down to up through its entry in presses_, which remembers the object
 * and scroll view found at the start. Moves feed the scroll view once the threshold is passed, and
 * the release decides whether a click follows. Touches are handled before the mouse.
 */
#include "platform/ui/PointerRouter.hpp"

#include "platform/input/Input.hpp"
#include "platform/ui/Presses.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/ScrollView.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace rt::ui {

void PointerRouter::Process(Input& input, UiSystem& ui) {
    const Touches& touches = input.touches();
    for (int i = 0; i < touches.count(); ++i) {
        const Touch& t = touches.Get(i);
        const PointerId id{false, t.fingerId};
        // A finger runs through these steps in order, so one that begins and ends in different
        // frames keeps its entry between them.
        if (t.phase == TouchPhase::Began) Down(id, t.position, ui);
        Move(id, t.position);
        if (t.phase == TouchPhase::Ended) Up(id, t.position, ui);
    }
    const Pointer& mouse = input.pointer();
    const PointerId id{true, 0};
    if (mouse.Down(0) && touches.count() == 0) Down(id, mouse.position(), ui);
    // Not held back by touches, so a mouse press begun before a finger landed can still end.
    Move(id, mouse.position());
    if (mouse.Up(0)) Up(id, mouse.position(), ui);
}

glm::vec2 PointerRouter::ToUi(const Press& press, glm::vec2 pixel) {
    const UiRoot* root = press.root.get();
    if (const auto placement = root ? UiSystem::Placement(*root) : std::nullopt)
        return glm::vec2(placement->fromScreen * glm::vec3(pixel, 1.0f));
    // Used when the root is gone or no camera shows it.
    return UiSystem::letterbox().ScreenToUi(pixel);
}

PointerRouter::Press* PointerRouter::Find(PointerId id) {
    auto it = presses_.find(id);
    return it == presses_.end() ? nullptr : &it->second;
}

bool PointerRouter::Held(const GameObject* object) const {
    return object &&
           std::any_of(presses_.begin(), presses_.end(), [object](const auto& entry) { return entry.second.object == object; });
}

void PointerRouter::Down(PointerId id, glm::vec2 pixel, UiSystem& ui) {
    if (Find(id)) return;
    GameObject* hit = ui.HitTest(pixel);
    ScrollView* scroll = ui.ScrollViewAt(pixel, hit);
    GameObject* inRoot = hit ? hit : scroll ? scroll->gameObject() : nullptr;
    Press press{id, hit, scroll, inRoot ? inRoot->GetComponentInParent<UiRoot>() : nullptr};
    press.start = press.last = ToUi(press, pixel);
    // Asked before the entry is stored, or this press would count as a holder itself.
    const bool first = hit && !Held(hit);
    presses_.emplace(id, press);
    if (!hit) return;
    if (Button* button = hit->GetComponent<Button>()) button->PointerDown();
    if (first) Presses::Press(*hit, true);
}

void PointerRouter::Move(PointerId id, glm::vec2 pixel) {
    Press* press = Find(id);
    if (!press) return;
    const glm::vec2 at = ToUi(*press, pixel);
    ScrollView* view = press->scroll.get();
    if (view && !press->dragging && glm::distance(at, press->start) > kDragThreshold) {
        press->dragging = true;
        view->BeginDrag();
        // The first step covers the whole way from the start, so the content catches up: at 12
        // units it moves 12, and at 15 the next step adds 3.
        view->Drag(at - press->start);
    } else if (view && press->dragging) {
        view->Drag(at - press->last);
    }
    press->last = at;
}

void PointerRouter::Up(PointerId id, glm::vec2 pixel, UiSystem& ui) {
    Press* found = Find(id);
    if (!found) return;
    // A copy, because the entry is erased before any callback and Held below must not count it.
    const Press press = *found;
    presses_.erase(id);
    if (ScrollView* view = press.scroll.get(); view && press.dragging) view->EndDrag();
    GameObject* object = press.object.get();
    if (!object) return;
    if (Button* button = object->GetComponent<Button>()) button->PointerUp();
    // Another pointer is still on the object; the last one to leave delivers the release.
    if (Held(object)) return;
    Presses::Press(*object, false);
    // Only a press with a scroll view can be dragging; without one, a press that strayed and came
    // back still clicks.
    if (!press.dragging && ui.HitTest(pixel) == object) Presses::Click(*object);
}

}  // namespace rt::ui
