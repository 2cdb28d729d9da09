/*
 * Runs a timed list of effects: Start settles each entry's position and pool name, Update brings
 * out the entries that are due, and the end of the life destroys the object. The bSpawn flag lets
 * each entry out once. Start has to run first, because Spawn reads PoolName by the entry's index.
 */
#include "world/ShowFx.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Time.hpp"

void ShowFx::Start() {
    if (!Tm_Child) Tm_Child = transform();
    for (FxData& fx : FxList) {
        fx.bSpawn = false;
        // Read once here, so later moves of this transform do not shift the effect.
        if (fx.tm_SpawnPos) fx.SpawnPos = fx.tm_SpawnPos->localPosition();
    }
    if (!ObjPool) return;
    if (PoolName.size() < FxList.size()) PoolName.resize(FxList.size());
    for (std::size_t i = 0; i < FxList.size(); ++i) PoolName[i] = FxList[i].SpawnFx ? FxList[i].SpawnFx->name() : "";
}

void ShowFx::Update() {
    LifeTime -= rt::Time::deltaTime();
    FxSpawnTime += rt::Time::deltaTime();
    for (int i = 0; i < static_cast<int>(FxList.size()); ++i)
        if (!FxList[i].bSpawn && FxList[i].SpawnTime <= FxSpawnTime) Spawn(i);
    // Checked after spawning, so even with LifeTime 0 the effects with SpawnTime 0 still come out
    // on the first Update.
    if (LifeTime > 0.0f) return;
    HideChildren();
    rt::Destroy(gameObject());
}

void ShowFx::OnDisable() { HideChildren(); }

void ShowFx::Spawn(int i) {
    FxData& fx = FxList[i];
    // Set before the attempt, so an entry that yields no effect is not tried again every frame.
    fx.bSpawn = true;
    rt::GameObject* effect = nullptr;
    if (ObjPool)
        effect = pools_.Show(*this, "PoolName", PoolName[i], fx.SpawnPos);
    else if (fx.SpawnFx)
        effect = rt::Instantiate(*fx.SpawnFx, fx.SpawnPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!effect) return;
    // A marker rides on the composer where the effect belongs; the effect takes its place.
    rt::GameObject* marker = rt::GameObject::Create("SpawnPos");
    // The spawn calls above took SpawnPos as a world position; parenting the marker turns it into
    // an offset that follows the composer's own position and rotation.
    marker->transform()->SetParent(transform(), false);
    marker->transform()->SetLocalPositionAndRotation(fx.SpawnPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    effect->SetActive(true);
    effect->transform()->SetPosition(marker->transform()->position());
    effect->transform()->SetRotation(marker->transform()->rotation());
}

void ShowFx::HideChildren() {
    // Tm_Child can still be unset when the object is switched off before Start.
    if (!Tm_Child) return;
    for (int i = 0; i < Tm_Child->childCount(); ++i) Tm_Child->GetChild(i)->gameObject()->SetActive(false);
}

void FxData::Describe(rt::TypeDescription<FxData>& t) {
    t.Field("bSpawn", &FxData::bSpawn)
        .Field("SpawnFx", &FxData::SpawnFx)
        .Field("SpawnTime", &FxData::SpawnTime)
        .Field("SpawnPosType", &FxData::SpawnPosType)
        .Field("tm_SpawnPos", &FxData::tm_SpawnPos)
        .Field("SpawnPos", &FxData::SpawnPos);
}

void ShowFx::Describe(rt::TypeDescription<ShowFx>& t) {
    t.Field("ObjPool", &ShowFx::ObjPool)
        .Field("Tm_Child", &ShowFx::Tm_Child)
        .Field("PoolName", &ShowFx::PoolName)
        .Field("FxList", &ShowFx::FxList)
        .Field("LifeTime", &ShowFx::LifeTime)
        .Field("FxSpawnTime", &ShowFx::FxSpawnTime);
}
