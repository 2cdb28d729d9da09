#pragma once
// Shows the objects made for the system language: each go_List entry is active exactly when the
// system language is its LanguageList entry; go_Etc is shown when none is.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"

#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

class Localizing_GameObjectShow : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Localizing_GameObjectShow>& t);

    std::vector<rt::Ref<rt::GameObject>> go_List;
    std::vector<std::string> LanguageList;  // system languages, parallel to go_List
    rt::Ref<rt::GameObject> go_Etc;

protected:
    void OnEnable() override;
};
