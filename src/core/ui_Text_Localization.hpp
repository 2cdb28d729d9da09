#pragma once
// A label whose text follows the language: with ChangeText it shows its text number from the
// manager's text table in the current language, with LoadText the entry of TextList whose
// LanguageList entry is the system language. It refreshes whenever it is enabled.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "core/ui_Text_LocalizationEnums.hpp"

#include <string>
#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

class ui_Text_Localization : public rt::Behaviour, public ui_Text_LocalizationEnums {
public:
    static void Describe(rt::TypeDescription<ui_Text_Localization>& t);

    TYPE Type = TYPE::ChangeText;
    int TextNum = 0;
    std::vector<std::string> LanguageList;  // system languages, parallel to TextList
    std::vector<std::string> TextList;
    rt::Ref<rt::ui::Label> Label;
    int LanguageNum = 2;  // authored, never consulted: the manager's language decides

    // Manager.Text_Language at Manager.Text_LanguageNum; empty without a manager, a table, or
    // such a row or language.
    static std::string GetLocalizationText(int textNum);

    // Leaves the text alone without a label, or for LoadText on an unlisted system language.
    void LanguageUpdate();

protected:
    void Awake() override;
    void OnEnable() override;
};
