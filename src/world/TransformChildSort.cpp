/*
 * Puts an object's children into name order by parking them under a temporary child and handing
 * them back one by one.
 */
#include "world/TransformChildSort.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <algorithm>
#include <string>
#include <vector>

void TransformChildSort::OnEnable() { SetEnabled(false); }

void TransformChildSort::ChildSort(rt::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->gameObject()->name());
    auto* tmp = rt::GameObject::Create("tmpSortTransform");
    rt::Transform& holder = *tmp->transform();
    holder.SetParent(&parent, false);
    holder.SetLocalPosition(glm::vec3(0.0f));
    holder.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder.SetLocalScale(glm::vec3(1.0f));
    while (parent.childCount() > 1) parent.GetChild(0)->SetParent(&holder);
    std::sort(names.begin(), names.end());
    // Each find takes one child out of the holder, so two with the same name both come back.
    for (const std::string& name : names) holder.Find(name)->SetParent(&parent);
    rt::DestroyImmediate(tmp);
}
