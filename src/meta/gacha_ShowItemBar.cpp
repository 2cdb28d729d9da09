/*
 * Works out and saves the one point a prize gains, and plays that gain on its bar. The two are
 * separate: Init and SetExp save nothing and take the state from before the point, so StoreGain
 * has to be run by whoever grants it. Update moves the fill and ends in LvUp or in the offer of
 * another point, and a purchase returns through OnCashExp, which stores first and then restarts
 * the fill.
 */
#include "meta/gacha_ShowItemBar.hpp"

#include "core/FileSaveLoad.hpp"
#include "core/InGameInfo.hpp"
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "core/Stat.hpp"
#include "core/ui_Text_Localization.hpp"
#include "meta/gacha_CashExp.hpp"
#include "meta/up_UpgreadBar.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "core/csKey.hpp"
#include "platform/text/Format.hpp"
#include "platform/time/Time.hpp"
#include "platform/time/Waits.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Sprite.hpp"

#include <algorithm>
#include <glm/common.hpp>

namespace {

constexpr float kFirstStatDelay = 0.3f;
constexpr float kStatDelayStep = 0.6f;

// Re-enabling a label replays the tweens it plays on enable.
void Restart(rt::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

void SetSprite(rt::ui::Sprite* sprite, std::string name) {
    if (sprite) sprite->spriteName = std::move(name);
}

}  // namespace

void gacha_ShowItemBar::Describe(rt::TypeDescription<gacha_ShowItemBar>& t) {
    t.Field("Lable_ItemLv", &gacha_ShowItemBar::Lable_ItemLv)
        .Field("img_UpgreadType", &gacha_ShowItemBar::img_UpgreadType)
        .Field("Label_Stat", &gacha_ShowItemBar::Label_Stat)
        .Field("Label_StatLv", &gacha_ShowItemBar::Label_StatLv)
        .Field("img_ItemType", &gacha_ShowItemBar::img_ItemType)
        .Field("img_Item", &gacha_ShowItemBar::img_Item)
        .Field("img_Exp", &gacha_ShowItemBar::img_Exp)
        .Field("img_ItemColor", &gacha_ShowItemBar::img_ItemColor)
        .Field("tm_fx_ExpPos", &gacha_ShowItemBar::tm_fx_ExpPos)
        .Field("go_fx_Exp", &gacha_ShowItemBar::go_fx_Exp)
        .Field("Label_CashCount", &gacha_ShowItemBar::Label_CashCount)
        .Field("sc_gacha_CashExp", &gacha_ShowItemBar::sc_gacha_CashExp);
}

// Entry [0] is the item level, negative while unowned, and [1] the points. A level takes one gain
// more than GetLvExp returns: with a need of 3 the points run 0, 1, 2, 3, and the fourth gain
// raises the level and empties them.
gacha_ShowItemBar::Record gacha_ShowItemBar::Gain(const Record& before, int invenType, int item) {
    Record after = before;
    if (before[0] < 0) {
        after[0] = 0;
        after[1] = 0;
    } else if (const int exp = std::max(before[1], 0); exp >= Stat::GetLvExp(invenType, item, before[0])) {
        after[0] = before[0] + 1;
        after[1] = 0;
    } else {
        after[1] = exp + 1;
    }
    return after;
}

// BaseInfo is written as it stands in memory, so a price has to be taken off there before this
// call. The inventory is reloaded after the save so that the next GetInventory, such as the one in
// OnCashExp, starts from the new record.
void gacha_ShowItemBar::StoreGain(int chr, int invenType, int item, const Record& before, Records more) {
    Manager* manager = Manager::Instance();
    const Record after = Gain(before, invenType, item);
    more.emplace_back(FileSaveLoad::InventoryName(chr, invenType, item), Info::GetArrayToString(after));
    more.emplace_back(FileSaveLoad::kBaseInfoName, Info::GetArrayToString(manager->GetInGameInfo().BaseInfo));
    FileSaveLoad::Save_Together(more);
    manager->Load_Inventory();
    if (after[0] != before[0]) csKey::SetInt(csKey::ALRAM_UPGREAD, 1);  // a new item or a new item level
}

void gacha_ShowItemBar::Init(int chr, int type, int item, const Record& before) {
    gameObject()->SetActive(true);
    ChrNum = chr;
    // Records and level needs are looked up under the shared gun inventory, while names and
    // pictures keep the prize type.
    InvenType = InGameInfo::GunShared(type);
    ItemNum = item;
    if (img_ItemColor) img_ItemColor->color = Info::GetItemColor(item);
    SetSprite(img_ItemType.get(), Info::GetItemTypeImgName(type));
    SetSprite(img_Item.get(), Info::GetItemImgName(type, item));

    const Record& record = before;
    const bool isNew = record[0] < 0;
    Lv = isNew ? 0 : record[0];
    ExpValue = std::max(record[1], 0);
    ShowLevel(Lv);
    for (int u = 0; u < 2; ++u) {
        UpgreadTypeLv[u] = isNew ? 0 : record[static_cast<std::size_t>(u + 2)];
        InfoUpdate(0, type, item, Lv, u, UpgreadTypeLv[u]);
        SetSprite(img_UpgreadType[u].get(), Info::GetItemTypeImgName(type, u, item));
    }
    // At 0.8 per second the bar rests for 0.5 / 0.8 = 0.625 s and then takes 1.25 s to fill.
    ExpTime = kFillWait;
    SetExp(isNew, InvenType, item, Lv, ExpValue);
    if (sc_gacha_CashExp) {
        sc_gacha_CashExp->NextPrice = 0;
        sc_gacha_CashExp->EventBtn = [bar = rt::Ref<gacha_ShowItemBar>(this)] {
            if (bar) bar->OnCashExp();
        };
    }
}

void gacha_ShowItemBar::Hide() { gameObject()->SetActive(false); }

void gacha_ShowItemBar::SetExp(bool isNew, int type, int item, int itemLv, int exp) {
    const int need = Stat::GetLvExp(type, item, itemLv);
    bExp = !isNew;
    bLvUp = !isNew && exp >= need;
    // The divisor need + 1 is the number of gains a level takes in Gain, and it keeps a need of 0
    // from dividing by zero. With a need of 3, 1 point fills from 0.25 to 0.5, and 3 points fill
    // from 0.75 to 1 with bLvUp set.
    Exp[0] = glm::clamp(static_cast<float>(exp) / static_cast<float>(need + 1), 0.0f, 1.0f);
    Exp[1] = glm::clamp(static_cast<float>(exp + 1) / static_cast<float>(need + 1), 0.0f, 1.0f);
    FillTo(Exp[0]);
    rt::SetActive(go_fx_Exp, false);
    // Update does nothing for a new item, so the buttons have to be brought up here.
    if (isNew && Event_ShowBtn) Event_ShowBtn();
}

void gacha_ShowItemBar::InfoUpdate(int /*chr*/, int type, int item, int itemLv, int upgreadNum, int upgreadLv) {
    const auto u = static_cast<std::size_t>(upgreadNum);
    // Item level 2 with upgrade level 1 is passed on as 2 and their sum 3. The label below counts
    // from one, so the same upgrade level reads "2 : ".
    rt::ui::SetText(Label_Stat[u], up_UpgreadBar::GetStatText(type, upgreadNum, item, itemLv, itemLv + upgreadLv));
    rt::ui::SetText(Label_StatLv[u], std::to_string(upgreadLv + 1) + " : ");
}

void gacha_ShowItemBar::Update() {
    if (!bExp) return;
    ExpTime += rt::Time::deltaTime() * kFillSpeed;
    // ExpTime is negative during the wait, and the clamp holds the fill at Exp[0] until it passes
    // zero.
    const float fill = Exp[0] + glm::clamp(ExpTime, 0.0f, 1.0f) * (Exp[1] - Exp[0]);
    FillTo(fill);
    if (go_fx_Exp) {
        go_fx_Exp->transform()->SetPosition(glm::mix(BarStart(), BarEnd(), glm::clamp(fill, 0.0f, 1.0f)));
        if (ExpTime > 0.0f) go_fx_Exp->SetActive(true);
    }
    if (ExpTime < 1.0f) return;
    // Cleared before the calls below, since a purchase made from one of them starts a new fill,
    // which clearing the flag afterwards would stop.
    bExp = false;
    rt::SetActive(go_fx_Exp, false);
    if (bLvUp) LvUp();
    else if (sc_gacha_CashExp) sc_gacha_CashExp->Open(BarStart(), BarEnd(), InvenType, ItemNum, Lv, ExpValue + 1);
    if (Event_ShowBtn) Event_ShowBtn();
}

void gacha_ShowItemBar::OnCashExp() {
    // The point and the cash paid for it are stored together.
    StoreGain(ChrNum, InvenType, ItemNum, Manager::Instance()->GetInventory(ChrNum, InvenType, ItemNum));
    // Keeps ExpValue one behind the stored points: if Init got 1, the bar filled to 2, the
    // purchase stores 3 and the new fill starts from 2.
    ExpValue += 1;
    ui_CashCount_Update();
    // Starting at zero instead of kFillWait makes a bought point move the bar without the rest.
    ExpTime = 0.0f;
    SetExp(false, InvenType, ItemNum, Lv, ExpValue);
    if (Event_HideBtn) Event_HideBtn();
}

void gacha_ShowItemBar::LvUp() {
    if (Event_Lv) Event_Lv();
    if (Lable_ItemLv) Restart(Lable_ItemLv->gameObject());
    // Lv keeps the old level. IE_LvUp_ShowStat adds one itself after its wait, so raising Lv here
    // would show the stats a level too high.
    ShowLevel(Lv + 1);
    FillTo(0.0f);
    for (int u = 0; u < 2; ++u) {
        const auto& label = Label_Stat[static_cast<std::size_t>(u)];
        StartCoroutine(IE_LvUp_ShowStat(label ? rt::Ref<rt::GameObject>(label->gameObject()) : rt::Ref<rt::GameObject>(),
                                        kFirstStatDelay + kStatDelayStep * static_cast<float>(u), u));
    }
}

rt::Co gacha_ShowItemBar::IE_LvUp_ShowStat(rt::Ref<rt::GameObject> label, float delay, int upgreadNum) {
    co_await rt::WaitForSecondsRealtime{delay};
    // The bar may have been hidden during the wait, and LvUp passes an empty reference when a stat
    // has no label.
    if (!gameObject()->activeInHierarchy() || !label) co_return;
    Restart(label.get());
    if (auto fx = rt::Resources::Load<rt::Prefab>("Fx/fx_ui_LvUp_ShowStat")) {
        rt::GameObject* made = rt::Instantiate(*fx, transform());
        made->transform()->SetPosition(label->transform()->position());
        made->SetActive(true);
    }
    InfoUpdate(0, InvenType, ItemNum, Lv + 1, upgreadNum, UpgreadTypeLv[static_cast<std::size_t>(upgreadNum)]);
}

void gacha_ShowItemBar::ui_CashCount_Update() {
    rt::ui::SetText(Label_CashCount, rt::FormatNumber(Manager::Instance()->GetBaseInfo(EnumList::BASEINFOTYPE::CashCount), "#,#0"));
}

void gacha_ShowItemBar::ShowLevel(int shownLv) {
    rt::ui::SetText(Lable_ItemLv, ui_Text_Localization::GetLocalizationText(kLevelCaption) + " " + std::to_string(shownLv + 1));
}

void gacha_ShowItemBar::FillTo(float fill) {
    if (img_Exp) img_Exp->fillAmount = fill;
}

glm::vec3 gacha_ShowItemBar::BarStart() const { return img_Exp ? img_Exp->transform()->position() : glm::vec3(0.0f); }

// Without an end marker both ends coincide, so the effect stays at the start of the bar.
glm::vec3 gacha_ShowItemBar::BarEnd() const { return tm_fx_ExpPos ? tm_fx_ExpPos->position() : BarStart(); }
