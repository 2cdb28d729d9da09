/*
 * Sets a label's text by language, from the manager's table or from the component's own lists.
 * Awake looks up the label first, replacing any authored reference, and each OnEnable then runs
 * LanguageUpdate, which does nothing if no label was found.
 */
#include "core/ui_Text_Localization.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/services/SystemLanguage.hpp"
#include "core/Entity_Language.hpp"

#include <algorithm>

// Static, so code without a label, such as the quit dialog, can fetch a text too.
std::string ui_Text_Localization::GetLocalizationText(int textNum) {
    const Manager* manager = Manager::Find();
    if (!manager || !manager->Text_Language) return {};
    return manager->Text_Language->GetText(textNum, manager->Text_LanguageNum);
}

void ui_Text_Localization::Awake() { Label = GetComponent<rt::ui::Label>(); }

void ui_Text_Localization::OnEnable() { LanguageUpdate(); }

void ui_Text_Localization::LanguageUpdate() {
    if (!Label) return;
    if (Type == TYPE::ChangeText) {
        Label->text = GetLocalizationText(TextNum);
        return;
    }
    // The first match wins if a language is listed twice. A TextList shorter than LanguageList
    // fails the index test, and the label keeps its text.
    const auto match = std::find(LanguageList.begin(), LanguageList.end(), rt::SystemLanguage::Current());
    const auto index = static_cast<std::size_t>(match - LanguageList.begin());
    if (match != LanguageList.end() && index < TextList.size()) Label->text = TextList[index];
}

void ui_Text_Localization::Describe(rt::TypeDescription<ui_Text_Localization>& t) {
    t.Field("Type", &ui_Text_Localization::Type)
        .Field("TextNum", &ui_Text_Localization::TextNum)
        .Field("LanguageList", &ui_Text_Localization::LanguageList)
        .Field("TextList", &ui_Text_Localization::TextList)
        .Field("Label", &ui_Text_Localization::Label)
        .Field("LanguageNum", &ui_Text_Localization::LanguageNum);
}
