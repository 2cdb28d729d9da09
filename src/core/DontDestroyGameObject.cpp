/*
 * Hands its own object to the engine's keep-alive call when Start runs.
 */
#include "core/DontDestroyGameObject.hpp"

#include "platform/scene/GameObject.hpp"

void DontDestroyGameObject::Start() { rt::DontDestroyOnLoad(gameObject()); }
