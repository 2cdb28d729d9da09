/*
 * Runs the UI of one engine: an input hook feeds pointers and focus, a tween hook advances widget
 * tweens and scroll views, and Draw paints the enabled roots. Drawing and hit testing share the
 * same placement and the same item list, one walked forward and the other backward, so what is
 * painted last is hit first. Tweens and scroll views are held by Ref in lists that Track and
 * Untrack maintain.
 */
#include "platform/ui/UiSystem.hpp"

#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/controls/Controls.hpp"
#include "platform/ui/tween/WidgetTween.hpp"
#include "platform/ui/widgets/Button.hpp"
#include "platform/ui/widgets/DrawContext.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ScrollView.hpp"
#include "platform/ui/widgets/UiRoot.hpp"
#include "platform/ui/widgets/Widget.hpp"
#include "platform/ui/icons/IconPen.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

namespace rt::ui {

namespace {

// The newest system. Each one remembers its predecessor, so they form a chain.
UiSystem* current = nullptr;

const Color kHighlight{1.0f, 0.84f, 0.2f, 1.0f};

// A button decides alone and hitTarget is not asked: a disabled button lets the press through to
// whatever lies beneath.
bool TakesPresses(const Widget& widget) {
    if (const Button* button = widget.GetComponent<Button>()) return button->delivers();
    return widget.hitTarget;
}

// Target pixels (y down) to screen pixels (y up).
glm::mat3 TargetToScreen() {
    // Maps y to height - y: in a 720 pixel high window, 100 becomes 620. The flip is its own
    // inverse.
    return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, static_cast<float>(Screen::height()), 1));
}

RootPlacement Finish(glm::mat3 toTarget, float pixelsPerUnit, Rect screenArea) {
    // Inverting the very matrix used for drawing keeps pointer positions in step with what is
    // painted.
    return {toTarget, glm::inverse(TargetToScreen() * toTarget), pixelsPerUnit, screenArea};
}

// The deepest enabled camera that draws the root's layer; `any` says whether there are cameras.
const Camera* CameraShowing(const UiRoot& root, bool& any) {
    const Camera* best = nullptr;
    any = false;
    for (const Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        any = true;
        // The root's layer picks one bit of the culling mask. With >=, the later of two cameras at
        // equal depth wins.
        if ((camera->cullingMask & (1 << root.gameObject()->layer())) && (!best || camera->depth >= best->depth))
            best = camera;
    }
    return best;
}

}  // namespace

UiSystem::UiSystem(Engine& engine, std::vector<FontSource> fonts)
    : engine_(engine), fonts_(std::move(fonts)), previous_(current) {
    current = this;
    // The hooks capture this, so their ids are kept for the destructor to remove.
    hooks_.push_back(engine_.AddHook(FramePhase::Input, [this] {
        if (Input* input = Input::Current()) ProcessInput(*input);
    }));
    hooks_.push_back(engine_.AddHook(FramePhase::Tweens, [this] { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }));
}

UiSystem::~UiSystem() {
    for (int id : hooks_) engine_.RemoveHook(id);
    // If a newer system has taken over, current stays with it.
    if (current == this) current = previous_;
}

UiSystem* UiSystem::Current() { return current; }

std::vector<UiRoot*> UiSystem::Roots() const {
    std::vector<UiRoot*> roots;
    for (UiRoot* root : FindObjectsOfType<UiRoot>())
        if (root->enabled()) roots.push_back(root);
    // Lowest order first, which is drawn first. Stable, so roots of equal order keep the order
    // they were found in.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const UiRoot* a, const UiRoot* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

Letterbox UiSystem::letterbox() { return Letterbox(Screen::width(), Screen::height()); }

RootPlacement UiSystem::Placement(const UiRoot& root, const CameraView& view) {
    const glm::mat4 m = root.transform()->localToWorldMatrix();
    // Keeps the flat part of the 4 x 4 matrix: the x and y axes and the translation, without z.
    const glm::mat3 rootToWorld(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                                glm::vec3(m[3].x, m[3].y, 1.0f));
    // The length of the x axis is the root's scale: 100 pixels per world unit and a scale of 0.01
    // give 1 pixel per UI unit.
    return Finish(view.WorldPlaneToTarget() * rootToWorld, view.pixelsPerUnit() * glm::length(glm::vec2(m[0])),
                  view.screenRect());
}

std::optional<RootPlacement> UiSystem::Placement(const UiRoot& root) {
    bool anyCamera = false;
    if (const Camera* camera = CameraShowing(root, anyCamera)) return Placement(root, CameraView(*camera, Screen::size()));
    // With enabled cameras but none showing this layer, the root is neither drawn nor hit. The
    // letterbox serves only when no camera is enabled.
    if (anyCamera) return std::nullopt;
    const Letterbox box = letterbox();
    const Rect screen = Letterbox::screen();
    return Finish(box.UiToTarget(), box.scale(), {box.UiToScreen(screen.min), box.UiToScreen(screen.max)});
}

// Opens the outlines for the labels of both scenes ahead of their drawing, at the sizes the
// letterbox scale calls for. Without a default font there is nothing to do.
void UiSystem::OpenLabelOutlines() {
    FontFace* face = fonts_.Default();
    if (!face) return;
    const float scale = letterbox().scale();
    const auto open = [face, scale](GameObject& go) {
        for (const Label* label : go.GetComponents<Label>()) face->OpenOutline(label->OutlinePixels(scale));
        return true;
    };
    // The hidden ones too: they are the ones still to show.
    engine_.activeScene().Visit(open, true);
    engine_.persistentScene().Visit(open, true);
}

std::vector<UiItem> UiSystem::Layout(UiRoot& root, float pixelsPerUnit) {
    // Collecting needs a context with a draw list; this one is dropped on return, so nothing of it
    // reaches the screen.
    DrawList scratch;
    DrawContext ctx{scratch, fonts_, atlas_, icons_, pixelsPerUnit};
    return UiTree::Collect(root, ctx);
}

void UiSystem::ProcessInput(Input& input) {
    // Pointers go first, so the focus step sees the effects of this frame's presses and clicks.
    router_.Process(input, *this);
    focus_.Process(input, Controls::Current(), Time::unscaledDeltaTime());
}

void UiSystem::DrawHighlight(const std::vector<UiItem>& items, const Button* focused, DrawContext& ctx) {
    const Widget* widget = focused ? focused->target() : nullptr;
    const auto item = std::find_if(items.begin(), items.end(), [widget](const UiItem& i) { return i.widget == widget; });
    // The focused button may belong to another root or be faded out; then this root draws no
    // frame.
    if (!widget || item == items.end() || item->alpha <= 0.0f) return;
    if (item->clip) ctx.draw.PushClipRect(*item->clip);
    ctx.draw.PushTransform(item->toRoot);
    // The frame is drawn in the widget's own units, so it follows its position and scale, and
    // after all items, so it lies over them.
    const Rect r = widget->localRect();
    const glm::vec2 margin(FocusNavigator::kHighlightMargin);
    IconPen pen(ctx.draw);
    ctx.icons.Paint("frame", pen, Rect{r.min - margin, r.max + margin}, kHighlight);
    ctx.draw.PopTransform();
    if (item->clip) ctx.draw.PopClipRect();
}

void UiSystem::DrawRoot(UiRoot& root, DrawList& out, const RootPlacement& placement) {
    DrawContext ctx{out, fonts_, atlas_, icons_, placement.pixelsPerUnit};
    const float h = static_cast<float>(Screen::height());
    const Rect& area = placement.screenArea;
    // The area has y up and the clip y down, so the two y edges swap: 100 to 600 in a 720 pixel
    // high window becomes 120 to 620.
    out.PushClipRect({{area.min.x, h - area.max.y}, {area.max.x, h - area.min.y}});
    out.PushTransform(placement.toTarget);
    const std::vector<UiItem> items = UiTree::Collect(root, ctx);
    for (const UiItem& item : items) {
        if (item.alpha <= 0.0f || (item.clip && item.clip->empty())) continue;
        // The clip goes on before the item's transform because it is not in the item's own units.
        // The pops mirror the pushes, or the next item would inherit this one's state.
        if (item.clip) out.PushClipRect(*item.clip);
        out.PushTransform(item.toRoot);
        out.PushAlpha(item.alpha);
        item.widget->Draw(ctx);
        out.PopAlpha();
        out.PopTransform();
        if (item.clip) out.PopClipRect();
    }
    DrawHighlight(items, focus_.Highlighted(), ctx);
    out.PopTransform();
    out.PopClipRect();
}

void UiSystem::Draw(DrawList& out) {
    for (UiRoot* root : Roots())
        if (const auto placement = Placement(*root)) DrawRoot(*root, out, *placement);
}

GameObject* UiSystem::HitTest(glm::vec2 screenPixel) {
    const std::vector<UiRoot*> roots = Roots();
    // Topmost root first. A root with nothing to hit at this point lets the search go on to those
    // below.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const auto placement = Placement(**root);
        if (!placement || !placement->screenArea.Contains(screenPixel)) continue;
        const glm::vec2 p = glm::vec2(placement->fromScreen * glm::vec3(screenPixel, 1.0f));
        // Laid out with the same pixels per unit as in DrawRoot, so the items lie where they are
        // painted.
        const std::vector<UiItem> items = Layout(**root, placement->pixelsPerUnit);
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (TakesPresses(*item->widget) && UiTree::Contains(*item, p)) return item->widget->gameObject();
    }
    return nullptr;
}

ScrollView* UiSystem::ScrollViewAt(glm::vec2 screenPixel, GameObject* hit) {
    // The view around the hit object wins; the search below is for presses on empty space inside a
    // view.
    if (hit)
        if (ScrollView* around = hit->GetComponentInParent<ScrollView>()) return around;
    // The latest tracked comes first.
    for (auto it = scrollViews_.rbegin(); it != scrollViews_.rend(); ++it) {
        ScrollView* view = it->get();
        const Panel* panel = view ? view->panel() : nullptr;
        const UiRoot* root = view ? view->GetComponentInParent<UiRoot>() : nullptr;
        const auto placement = root ? Placement(*root) : std::nullopt;
        if (!panel || !placement) continue;
        // Screen to root units, then through the inverse of view-to-root into the view's own
        // units, in which localClip is given.
        const glm::mat3 fromScreen =
            glm::inverse(UiTree::ToRoot(*root->transform(), *view->transform())) * placement->fromScreen;
        const glm::vec2 local = glm::vec2(fromScreen * glm::vec3(screenPixel, 1.0f));
        if (panel->localClip().Contains(local)) return view;
    }
    return nullptr;
}

void UiSystem::Tick(float scaledSeconds, float unscaledSeconds) {
    // A tween's handler may enable or disable others: walk a copy.
    const auto tweens = tweens_;
    // Checked at its turn, since an earlier tween in this walk may have destroyed or disabled it.
    for (const Ref<WidgetTween>& t : tweens)
        if (WidgetTween* tween = t.get(); tween && tween->isActiveAndEnabled()) tween->Tick(scaledSeconds, unscaledSeconds);
    const auto views = scrollViews_;
    // Given unscaled time only, so scrolling goes on while scaled time stands still.
    for (const Ref<ScrollView>& v : views)
        if (ScrollView* view = v.get(); view && view->isActiveAndEnabled()) view->Tick(unscaledSeconds);
}

template <class T>
void UiSystem::Add(std::vector<Ref<T>>& list, T* item) {
    // Refs to destroyed items are swept out here, so the list does not fill up with them.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // Tracking an item twice keeps one entry, or it would tick twice a frame.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

template <class T>
void UiSystem::Remove(std::vector<Ref<T>>& list, T* item) {
    // Drops the item and any dead refs; an item that was not tracked is no error.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r == item; });
}

void UiSystem::Track(WidgetTween* tween) { Add(tweens_, tween); }
void UiSystem::Untrack(WidgetTween* tween) { Remove(tweens_, tween); }
void UiSystem::Track(ScrollView* view) { Add(scrollViews_, view); }
void UiSystem::Untrack(ScrollView* view) { Remove(scrollViews_, view); }

}  // namespace rt::ui
