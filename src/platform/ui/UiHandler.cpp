/*
 * Looks the method up by name at each call and runs it on the bound target, passing the sender
 * along.
 */
#include "platform/ui/UiHandler.hpp"

#include "platform/ui/UiMethods.hpp"

#include <spdlog/spdlog.h>

namespace rt::ui {

void UiHandler::Invoke(GameObject* sender) const {
    // Checked before the target, so an unknown name is an error even when the target is gone too.
    const UiMethods::Invoker* invoker = UiMethods::Find(method);
    if (!invoker) {
        spdlog::error("no UI handler named '{}' (from '{}')", method, sender ? sender->name() : std::string());
        return;
    }
    if (GameObject* go = target.get())
        (*invoker)(*go, sender);
    else
        spdlog::warn("UI handler '{}' has no target (from '{}')", method, sender ? sender->name() : std::string());
}

void UiHandler::InvokeAll(std::span<const UiHandler> handlers, GameObject* sender) {
    for (const UiHandler& h : handlers) h.Invoke(sender);
}

}  // namespace rt::ui
