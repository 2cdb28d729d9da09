/*
 * Forwards the pool calls to one keeper, which is fetched on first use and then kept in the
 * manager for later calls.
 */
#include "world/PoolManagerRelay.hpp"

#include "core/Manager.hpp"
#include "world/PoolManager.hpp"

PoolManager& PoolManagerRelay::Pools() {
    if (!manager_.sc_PoolManager) manager_.sc_PoolManager = PoolManager::Instance();
    return *manager_.sc_PoolManager;
}

void PoolManagerRelay::Init_Pool() { Pools().Init_Pool(); }

bool PoolManagerRelay::CreateEnd() { return Pools().CreateEnd(); }

void PoolManagerRelay::HideAll() { Pools().HideAll(); }
