#pragma once
// The UI of one engine: the virtual screen letterboxed into the render target (rt::Screen), fonts
// and glyph atlas, icon painters, the roots to draw, pointer routing and the ticking of widget
// tweens and scroll views. Making one hooks it into the engine's frame: pointers are routed in the
// input phase (after the input source has fed the frame, so make it after the source's hook), then
// the focus is driven by the menu controls (make it after the Controls, whose hook reads them) and
// tweens and scroll views run in the tween phase; the UI camera's drawing calls Draw. One UI
// system is current at a time (the newest alive).
#include "platform/scene/Ref.hpp"
#include "platform/ui/Letterbox.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/RootPlacement.hpp"
#include "platform/ui/UiTree.hpp"
#include "platform/ui/focus/FocusNavigator.hpp"
#include "platform/ui/icons/IconRegistry.hpp"
#include "platform/ui/text/FontLibrary.hpp"
#include "platform/ui/text/GlyphAtlas.hpp"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace rt {
class CameraView;
class DrawList;
class Engine;
class GameObject;
class Input;
}  // namespace rt

namespace rt::ui {

class Button;
class ScrollView;
struct DrawContext;
class UiRoot;
class WidgetTween;

class UiSystem {
public:
    explicit UiSystem(Engine& engine, std::vector<FontSource> fonts = FontLibrary::DefaultCandidates());
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    // The virtual screen letterboxed into the current render target.
    static Letterbox letterbox();
    // Through the given camera.
    static RootPlacement Placement(const UiRoot& root, const CameraView& view);
    // Through the camera that shows the root (the deepest whose culling mask holds its layer).
    // Without any camera (tools, tests) roots sit letterboxed on the window; with cameras, a root
    // none of them shows is nowhere (empty).
    static std::optional<RootPlacement> Placement(const UiRoot& root);
    FontLibrary& fonts() { return fonts_; }
    // Opens the UI font's outline widths every label loaded so far has, at the window's scale:
    // each costs milliseconds, which the frame a screen first shows its labels would pay.
    void OpenLabelOutlines();
    GlyphAtlas& atlas() { return atlas_; }
    IconRegistry& icons() { return icons_; }
    PointerRouter& router() { return router_; }
    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

    // Active, enabled roots in drawing order.
    std::vector<UiRoot*> Roots() const;
    // One root's widgets, laid out and drawn in order (a camera's drawing calls this).
    void DrawRoot(UiRoot& root, DrawList& out, const RootPlacement& placement);
    // Every root as its camera shows it, over what `out` holds (tools and tests that draw the UI
    // without the render system).
    void Draw(DrawList& out);

    // The topmost object that takes presses at a screen pixel (from the bottom-left, y up): an
    // enabled button or a hit target. Null over the bars and where nothing is.
    GameObject* HitTest(glm::vec2 screenPixel);
    // The scroll view a press there drags: the one around the hit object, else the topmost one
    // whose window contains the point.
    ScrollView* ScrollViewAt(glm::vec2 screenPixel, GameObject* hit);

    void ProcessInput(Input& input);
    void Tick(float scaledSeconds, float unscaledSeconds);

    void Track(WidgetTween* tween);
    void Untrack(WidgetTween* tween);
    void Track(ScrollView* view);
    void Untrack(ScrollView* view);

private:
    template <class T>
    static void Add(std::vector<Ref<T>>& list, T* item);
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T* item);
    std::vector<UiItem> Layout(UiRoot& root, float pixelsPerUnit);
    // The frame around the focused button, when it is one of the items drawn.
    static void DrawHighlight(const std::vector<UiItem>& items, const Button* focused, DrawContext& ctx);

    Engine& engine_;
    std::vector<int> hooks_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    IconRegistry icons_;
    PointerRouter router_;
    FocusNavigator focus_;
    std::vector<Ref<WidgetTween>> tweens_;
    std::vector<Ref<ScrollView>> scrollViews_;
    UiSystem* previous_;
};

}  // namespace rt::ui
