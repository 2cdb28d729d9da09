#pragma once
// The UI of one engine: the letterboxed virtual screen, fonts and glyph atlas, icon painters, the
// roots to draw, pointer routing and the ticking of widget tweens and scroll views. Making one
// hooks it into the engine's frame: pointers are routed in the input phase (after the input
// source has fed the frame, so make it after the source's hook) and tweens and scroll views run
// in the tween phase. One UI system is current at a time (the newest alive).
#include "platform/scene/Ref.hpp"
#include "platform/ui/Letterbox.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/UiTree.hpp"
#include "platform/ui/icons/IconRegistry.hpp"
#include "platform/ui/text/FontLibrary.hpp"
#include "platform/ui/text/GlyphAtlas.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace rt {
class Engine;
class GameObject;
class Input;
}  // namespace rt

namespace rt::ui {

class DrawList;
class ScrollView;
class UiRoot;
class WidgetTween;

class UiSystem {
public:
    explicit UiSystem(Engine& engine, std::vector<FontSource> fonts = FontLibrary::DefaultCandidates());
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    Letterbox& letterbox() { return letterbox_; }
    void SetWindowSize(int width, int height) { letterbox_.SetWindowSize(width, height); }
    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    IconRegistry& icons() { return icons_; }
    PointerRouter& router() { return router_; }

    // Active, enabled roots in drawing order.
    std::vector<UiRoot*> Roots() const;
    // The frame's UI in window pixels, clipped to the virtual screen.
    void Draw(DrawList& out);

    // The topmost object that takes presses at a window pixel: an enabled button or a hit target.
    // Null over the bars and where nothing is.
    GameObject* HitTest(glm::vec2 windowPixel);
    // The scroll view a press there drags: the one around the hit object, else the topmost one
    // whose window contains the point.
    ScrollView* ScrollViewAt(glm::vec2 windowPixel, GameObject* hit);

    void ProcessInput(Input& input) { router_.Process(input, *this); }
    void Tick(float scaledSeconds, float unscaledSeconds);

    void Track(WidgetTween* tween);
    void Untrack(WidgetTween* tween);
    void Track(ScrollView* view);
    void Untrack(ScrollView* view);

    // Root UI units to window pixels.
    glm::mat3 UiToWindow() const;

private:
    template <class T>
    static void Add(std::vector<Ref<T>>& list, T* item);
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T* item);
    std::vector<UiItem> Layout(UiRoot& root);

    Engine& engine_;
    std::vector<int> hooks_;
    Letterbox letterbox_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    IconRegistry icons_;
    PointerRouter router_;
    std::vector<Ref<WidgetTween>> tweens_;
    std::vector<Ref<ScrollView>> scrollViews_;
    UiSystem* previous_;
};

}  // namespace rt::ui
