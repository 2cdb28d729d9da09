/*
 * Looks the text up afresh on each call, so a caller must ask again after a language change.
 */
#include "presentation/ui_Text_Localization.hpp"

#include "core/Manager.hpp"
#include "presentation/Entity_Language.hpp"

std::string ui_Text_Localization::GetLocalizationText(int textNum) {
    const Manager* manager = Manager::Find();
    if (!manager || !manager->Text_Language) return {};
    return manager->Text_Language->GetText(textNum, manager->Text_LanguageNum);
}
