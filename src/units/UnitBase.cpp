#include "units/UnitBase.hpp"

#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

void UnitBase::Start() {
    if (!placed_) UnitPos = transform()->position();
}

void UnitBase::SetUnitPos(const glm::vec3& pos) {
    placed_ = true;
    UnitPos = pos;
    FloorNum = Info::GetFloorNum(pos.y);
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, pos.x);
}

void UnitBase::PositionUpdate() {
    transform()->SetPosition(UnitPos);
    BlockNum = Manager::Instance()->GetBlockNum(FloorNum, UnitPos.x);
}

std::array<float, 4> UnitBase::GetCollBoxSize() const {
    const glm::vec3 shown = transform()->position();
    return {UnitPos.x - Size.x * 0.5f, shown.y, UnitPos.x + Size.x * 0.5f, shown.y + Size.y};
}

bool UnitBase::GetPlayerEnter(float x, float y) const {
    const float shownY = transform()->position().y;
    return x > UnitPos.x - Size.x && x < UnitPos.x + Size.x && y > shownY && y < shownY + Size.y;
}

void UnitBase::Describe(rt::TypeDescription<UnitBase>& t) {
    t.Field("Type", &UnitBase::Type).Field("Size", &UnitBase::Size).Field("Hp", &UnitBase::Hp);
}
