#pragma once
// One authored binding of a button click or a finished tween to a handler method:
// { "target": "<local id of an object>", "method": "Manager.btn_GoMenu" }.
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <span>
#include <string>

namespace rt::ui {

struct UiHandler {
    static void Describe(TypeDescription<UiHandler>& t) {
        t.Field("target", &UiHandler::target).Field("method", &UiHandler::method);
    }

    Ref<GameObject> target;
    std::string method;

    // An unknown method or a destroyed target is logged and skipped.
    void Invoke(GameObject* sender) const;
    static void InvokeAll(std::span<const UiHandler> handlers, GameObject* sender);
};

}  // namespace rt::ui
