/*
 * Makes the choice on each enabling, so a language change while the object stays on has no effect
 * until it is enabled again.
 */
#include "presentation/Localizing_GameObjectShow.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/services/SystemLanguage.hpp"

#include <algorithm>

void Localizing_GameObjectShow::OnEnable() {
    const std::string language = rt::SystemLanguage::Current();
    // Entries without a partner in the other list are ignored, and their objects keep the state
    // they had.
    const std::size_t count = std::min(go_List.size(), LanguageList.size());
    bool matched = false;
    for (std::size_t i = 0; i < count; ++i) {
        const bool show = LanguageList[i] == language;
        matched = matched || show;
        if (go_List[i]) go_List[i]->SetActive(show);
    }
    // A match leaves go_Etc as it was; nothing here switches it off.
    if (!matched && go_Etc) go_Etc->SetActive(true);
}

void Localizing_GameObjectShow::Describe(rt::TypeDescription<Localizing_GameObjectShow>& t) {
    t.Field("go_List", &Localizing_GameObjectShow::go_List)
        .Field("LanguageList", &Localizing_GameObjectShow::LanguageList)
        .Field("go_Etc", &Localizing_GameObjectShow::go_Etc);
}
