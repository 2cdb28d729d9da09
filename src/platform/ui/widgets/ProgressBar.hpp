#pragma once
// A bar whose foreground sprite shows `value` (0..1) through its fill; a foreground authored
// without a fill fills from the left.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt::ui {

class Sprite;

class ProgressBar : public Behaviour {
public:
    static void Describe(TypeDescription<ProgressBar>& t);

    float value() const { return value_; }
    // Clamped to 0..1.
    void SetValue(float value);

protected:
    void Awake() override { Show(); }

private:
    void Show();

    float value_ = 1.0f;
    Ref<Sprite> foreground_;
};

}  // namespace rt::ui
