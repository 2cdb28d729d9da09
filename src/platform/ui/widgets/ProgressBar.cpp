/*
 * Passes a bar's value on to its foreground sprite as a fill amount, on waking and on each
 * SetValue.
 */
#include "platform/ui/widgets/ProgressBar.hpp"

#include "platform/ui/widgets/Sprite.hpp"

#include <algorithm>

namespace rt::ui {

void ProgressBar::Describe(TypeDescription<ProgressBar>& t) {
    t.Field("value", &ProgressBar::value_).Field("foreground", &ProgressBar::foreground_);
}

void ProgressBar::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    Show();
}

void ProgressBar::Show() {
    Sprite* bar = foreground_.get();
    if (!bar) return;
    if (bar->fillType == FillType::Simple) bar->fillType = FillType::Horizontal;
    // Clamped again because Describe binds value_ directly, bypassing SetValue.
    bar->fillAmount = std::clamp(value_, 0.0f, 1.0f);
}

}  // namespace rt::ui
