#pragma once
// Chosen objects of a real content scene, built on their own into the active scene: the loading
// scene's hero or stage camera, a stage's zombie, without the rest of the game around them.
#include <string>
#include <vector>

namespace rt {
class ContentLibrary;
class GameObject;
}  // namespace rt

// The objects named (each the first of that name, at any depth of "Scenes/<scene>") with all
// they hold, placed at the root as in the file and active when the file has them active. They
// may refer to each other only; a reference to anything else is a ContentError. The fields named
// in `leftOut` are left out of every component built (references to what is not built).
std::vector<rt::GameObject*> BuildObjectsOf(rt::ContentLibrary& library, const std::string& scene,
                                            const std::vector<std::string>& names,
                                            const std::vector<std::string>& leftOut = {});
