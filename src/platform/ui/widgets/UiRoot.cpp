/*
 * Forwards a root's draw to the current UI system, and draws nothing while there is none.
 */
#include "platform/ui/widgets/UiRoot.hpp"

#include "platform/render/RenderContext.hpp"
#include "platform/ui/UiSystem.hpp"

namespace rt::ui {

void UiRoot::Draw(RenderContext& ctx) {
    if (UiSystem* ui = UiSystem::Current()) ui->DrawRoot(*this, ctx.list, UiSystem::Placement(*this, ctx.view));
}

}  // namespace rt::ui
