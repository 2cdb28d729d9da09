#pragma once
// Localized interface texts, looked up by text number in the manager's text table and current
// language. The label that refreshes itself from here comes with the interface labels.
#include "presentation/ui_Text_LocalizationEnums.hpp"

#include <string>

class ui_Text_Localization : public ui_Text_LocalizationEnums {
public:
    // Manager.Text_Language at Manager.Text_LanguageNum; empty without a manager, a table, or
    // such a row or language.
    static std::string GetLocalizationText(int textNum);
};
