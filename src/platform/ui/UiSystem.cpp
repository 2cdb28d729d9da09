#include "platform/ui/UiSystem.hpp"

#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/tween/WidgetTween.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/DrawContext.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ScrollView.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "platform/ui/widgets/Widget.hpp"

#include <algorithm>

namespace rt::ui {

namespace {

UiSystem* current = nullptr;

bool TakesPresses(const Widget& widget) {
    if (const Button* button = widget.GetComponent<Button>()) return button->delivers();
    return widget.hitTarget;
}

}  // namespace

UiSystem::UiSystem(Engine& engine, std::vector<FontSource> fonts)
    : engine_(engine), fonts_(std::move(fonts)), previous_(current) {
    current = this;
    hooks_.push_back(engine_.AddHook(FramePhase::Input, [this] {
        if (Input* input = Input::Current()) ProcessInput(*input);
    }));
    hooks_.push_back(engine_.AddHook(FramePhase::Tweens, [this] { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }));
}

UiSystem::~UiSystem() {
    for (int id : hooks_) engine_.RemoveHook(id);
    if (current == this) current = previous_;
}

UiSystem* UiSystem::Current() { return current; }

std::vector<UiRoot*> UiSystem::Roots() const {
    std::vector<UiRoot*> roots;
    for (UiRoot* root : FindObjectsOfType<UiRoot>())
        if (root->enabled()) roots.push_back(root);
    std::stable_sort(roots.begin(), roots.end(), [](const UiRoot* a, const UiRoot* b) { return a->order < b->order; });
    return roots;
}

Letterbox UiSystem::letterbox() { return Letterbox(Screen::width(), Screen::height()); }

std::vector<UiItem> UiSystem::Layout(UiRoot& root) {
    DrawList scratch;
    DrawContext ctx{scratch, fonts_, atlas_, icons_, letterbox().scale()};
    return UiTree::Collect(root, ctx);
}

void UiSystem::Draw(DrawList& out) {
    const Letterbox box = letterbox();
    DrawContext ctx{out, fonts_, atlas_, icons_, box.scale()};
    out.PushTransform(box.UiToTarget());
    out.PushClipRect(Letterbox::screen());
    for (UiRoot* root : Roots()) {
        for (const UiItem& item : UiTree::Collect(*root, ctx)) {
            if (item.alpha <= 0.0f || (item.clip && item.clip->empty())) continue;
            if (item.clip) out.PushClipRect(*item.clip);
            out.PushTransform(item.toRoot);
            out.PushAlpha(item.alpha);
            item.widget->Draw(ctx);
            out.PopAlpha();
            out.PopTransform();
            if (item.clip) out.PopClipRect();
        }
    }
    out.PopClipRect();
    out.PopTransform();
}

GameObject* UiSystem::HitTest(glm::vec2 screenPixel) {
    const Letterbox box = letterbox();
    if (!box.InsideScreen(screenPixel)) return nullptr;
    const glm::vec2 p = box.ScreenToUi(screenPixel);
    const std::vector<UiRoot*> roots = Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const std::vector<UiItem> items = Layout(**root);
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (TakesPresses(*item->widget) && UiTree::Contains(*item, p)) return item->widget->gameObject();
    }
    return nullptr;
}

ScrollView* UiSystem::ScrollViewAt(glm::vec2 screenPixel, GameObject* hit) {
    if (hit)
        if (ScrollView* around = hit->GetComponentInParent<ScrollView>()) return around;
    const glm::vec2 p = letterbox().ScreenToUi(screenPixel);
    for (auto it = scrollViews_.rbegin(); it != scrollViews_.rend(); ++it) {
        ScrollView* view = it->get();
        const Panel* panel = view ? view->panel() : nullptr;
        const UiRoot* root = view ? view->GetComponentInParent<UiRoot>() : nullptr;
        if (!panel || !root) continue;
        const glm::vec2 local = glm::vec2(glm::inverse(UiTree::ToRoot(*root->transform(), *view->transform())) *
                                          glm::vec3(p, 1.0f));
        if (panel->localClip().Contains(local)) return view;
    }
    return nullptr;
}

void UiSystem::Tick(float scaledSeconds, float unscaledSeconds) {
    // A tween's handler may enable or disable others: walk a copy.
    const auto tweens = tweens_;
    for (const Ref<WidgetTween>& t : tweens)
        if (WidgetTween* tween = t.get(); tween && tween->isActiveAndEnabled()) tween->Tick(scaledSeconds, unscaledSeconds);
    const auto views = scrollViews_;
    for (const Ref<ScrollView>& v : views)
        if (ScrollView* view = v.get(); view && view->isActiveAndEnabled()) view->Tick(unscaledSeconds);
}

template <class T>
void UiSystem::Add(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

template <class T>
void UiSystem::Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r == item; });
}

void UiSystem::Track(WidgetTween* tween) { Add(tweens_, tween); }
void UiSystem::Untrack(WidgetTween* tween) { Remove(tweens_, tween); }
void UiSystem::Track(ScrollView* view) { Add(scrollViews_, view); }
void UiSystem::Untrack(ScrollView* view) { Remove(scrollViews_, view); }

}  // namespace rt::ui
