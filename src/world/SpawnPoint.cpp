/*
 * Calls Act once per enabling: at once during play, otherwise on the first Update that finds play
 * running.
 */
#include "world/SpawnPoint.hpp"

#include "core/Manager.hpp"

void SpawnPoint::OnEnable() {
    waitingForPlay_ = !Manager::Instance()->bGamePlay;
    if (!waitingForPlay_) Act();
}

void SpawnPoint::Update() {
    if (!waitingForPlay_ || !Manager::Instance()->bGamePlay) return;
    waitingForPlay_ = false;
    Act();
}

void SpawnPoint::OnDisable() { waitingForPlay_ = false; }
