/*
 * Gives each object an id and a liveness token, and routes destruction: Destroy queues the object
 * with the current engine, while DestroyImmediate goes straight to Lifecycle. The free functions
 * ignore null.
 */
#include "platform/scene/Object.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Lifecycle.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Engine.hpp"

#include <spdlog/spdlog.h>

namespace rt {

namespace {
int nextInstanceId = 0;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(++nextInstanceId), liveness_(std::make_shared<detail::Liveness>()) {}

// The token is shared, so handles can still read it after the object's memory is gone.
Object::~Object() { liveness_->alive = false; }

void Destroy(Object* obj) {
    if (obj) Engine::Current().QueueDestroy(obj);
}

void DestroyImmediate(Object* obj) {
    if (obj) Lifecycle::DestroyNow(*obj);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform()->parent()) {
        spdlog::warn("DontDestroyOnLoad: '{}' is not a root object; it stays in its scene", go->name());
        return;
    }
    go->engine().MoveToScene(*go, go->engine().persistentScene());
}

}  // namespace rt
