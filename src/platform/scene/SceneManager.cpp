/*
 * Forwards every call to the engine that is current at that moment and keeps no state itself, so a
 * loader, existence check or hook goes to the engine current when it is set.
 */
#include "platform/scene/SceneManager.hpp"

#include "platform/time/Engine.hpp"

namespace rt {

void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

Scene& SceneManager::GetPersistentScene() { return Engine::Current().persistentScene(); }

void SceneManager::SetSceneLoader(Loader loader) { Engine::Current().SetSceneLoader(std::move(loader)); }

void SceneManager::SetSceneExists(Exists exists) { Engine::Current().SetSceneExists(std::move(exists)); }

void SceneManager::AddSceneLoadedHook(LoadedHook hook) { Engine::Current().AddSceneLoadedHook(std::move(hook)); }

}  // namespace rt
