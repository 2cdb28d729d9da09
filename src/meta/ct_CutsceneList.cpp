/*
 * Switches one scene of a list on and the others off; n counts from 0, while the label and the
 * seen count use n + 1.
 */
#include "meta/ct_CutsceneList.hpp"

#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/widgets/Label.hpp"

#include <string>

void ct_CutsceneList::Describe(rt::TypeDescription<ct_CutsceneList>& t) {
    t.Field("go_List", &ct_CutsceneList::go_List).Field("Label_CutsceneNum", &ct_CutsceneList::Label_CutsceneNum);
}

void ct_CutsceneList::Show(int n) {
    if (Label_CutsceneNum) Label_CutsceneNum->text = std::to_string(n + 1);
    gameObject()->SetActive(true);
    // Every scene off first, so the one shown starts over even when it was shown last.
    for (const auto& scene : go_List) rt::SetActive(scene, false);
    // With an index out of range or an empty entry, the panel stays open with its number but no
    // scene, and nothing is marked seen.
    if (n < 0 || n >= static_cast<int>(go_List.size()) || !go_List[static_cast<std::size_t>(n)]) return;
    go_List[static_cast<std::size_t>(n)]->SetActive(true);
    Manager::Instance()->SetMaxCutsceneNum(n + 1);
}

void ct_CutsceneList::Hide() { gameObject()->SetActive(false); }
