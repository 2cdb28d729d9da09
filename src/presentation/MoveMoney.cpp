/*
 * Flies an icon to a target and reports when it is switched off. SetEndPos stores the object to
 * hide and passes on to SetMove, which draws a flight time and starts the flight through Init,
 * directly or through OnEnable. Update advances MoveTime and hides go_Hide past 1; when that
 * switches the icon off, OnDisable plays the effects and calls Event_Death.
 */
#include "presentation/MoveMoney.hpp"

#include "core/Manager.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Random.hpp"
#include "platform/time/Time.hpp"
#include "presentation/Kx_BezierCurve.hpp"

#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace {

bool StagePlayed() {
    Manager* manager = Manager::Find();
    return manager && manager->bGamePlay;
}

}  // namespace

void MoveMoney::Awake() {
    if (!Tm) Tm = transform();
}

float MoveMoney::DrawFlightTime() const { return rt::Random::Range(MoveSpeedRange.x, MoveSpeedRange.y); }

void MoveMoney::SetEndPos(rt::GameObject* hide, rt::Transform* tmEnd, Delegate_Void deathEvent) {
    go_Hide = hide;
    SetMove(0, 1.0f, tmEnd, std::move(deathEvent));
}

void MoveMoney::SetEndPos(rt::Transform* tmEnd, Delegate_Void deathEvent) {
    SetEndPos(gameObject(), tmEnd, std::move(deathEvent));
}

void MoveMoney::SetMove(int /*num*/, float /*speed*/, rt::Transform* tmEnd, Delegate_Void deathEvent) {
    MoveTime = 0.0f;
    Event_Death = std::move(deathEvent);
    // Speed is the inverse of the flight time, so MoveTime runs from 0 to 1: a draw of 0.5 s gives
    // 2 per second.
    MoveSpeed = CurrentSpeed = 1.0f / DrawFlightTime();
    Tm_End = tmEnd;
    // An icon that has never been on has not taken its own transform yet.
    if (!Tm) Tm = transform();
    // Must come before Init, which measures the control point from the icon's current position.
    Tm->SetLocalPosition(glm::vec3(0.0f));
    // An icon already on starts its flight from here as switching it on would.
    if (gameObject()->activeInHierarchy())
        Init();
    else
        gameObject()->SetActive(true);
}

void MoveMoney::Init() {
    Tm->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(rt::Random::Range(0, 360))});
    rt::Transform* parent = Tm->parent();
    StartPos = parent ? parent->position() : Tm->position();
    // The control point lies BezierValue along the icon's own x axis after the random turn, so
    // icons sent together fan out in different directions.
    StartPos_BezierPoint = Tm->position() + Tm->rotation() * glm::vec3(BezierValue, 0.0f, 0.0f);
}

void MoveMoney::Update() {
    MoveTime += rt::Time::deltaTime() * MoveSpeed;
    const glm::vec3 end = Tm_End ? Tm_End->position() : StartPos;
    // The end is read afresh each frame, so a moving target is still hit. Halfway, the point is a
    // quarter start, a quarter control point and half end.
    Tm->SetPosition(Kx_BezierCurve::StartBezier(StartPos, StartPos_BezierPoint, end, MoveTime));
    if (MoveTime > 1.0f) rt::SetActive(go_Hide, false);
}

// Runs on every switch-off, so hiding an icon in mid-flight also calls its pending Event_Death.
void MoveMoney::OnDisable() {
    MoveTime = 0.0f;
    MoveSpeed = CurrentSpeed = DrawFlightTime();
    // Has to precede the reset below, because the effect is placed where the icon is now.
    ShowFx();
    Tm->SetLocalPosition(glm::vec3(0.0f));
    // One report per flight, even when the icon is switched off again before its next one; the
    // report may send it off at once.
    Delegate_Void landing = std::move(Event_Death);
    Event_Death = nullptr;
    if (landing) landing();
    if (StagePlayed() && DeathSound != Sound::SOUNDMENU::None) Sound::Instance()->Play(DeathSound);
}

// A landing effect replaces the default sound, which plays only during a stage and not for
// bullets.
void MoveMoney::ShowFx() {
    if (go_Fx) {
        rt::Instantiate(*go_Fx, Tm->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        return;
    }
    if (StagePlayed() && Type != TYPE::Bullet) Sound::Instance()->Play(Sound::SOUNDMENU::MoneyDeath);
}

void MoveMoney::Describe(rt::TypeDescription<MoveMoney>& t) {
    t.Field("Type", &MoveMoney::Type)
        .Field("MoveSpeedRange", &MoveMoney::MoveSpeedRange)
        .Field("BezierValue", &MoveMoney::BezierValue)
        .Field("go_Fx", &MoveMoney::go_Fx)
        .Field("go_Hide", &MoveMoney::go_Hide)
        .Field("Tm", &MoveMoney::Tm)
        .Field("DeathSound", &MoveMoney::DeathSound);
}
