#pragma once
// The manager's pool relays, onto the designer-set pool keeper (`Manager::sc_PoolManager`), or
// the scene's own keeper when none is set.
#include "core/ObjectPoolRelay.hpp"

class Manager;
class PoolManager;

class PoolManagerRelay final : public ObjectPoolRelay {
public:
    explicit PoolManagerRelay(Manager& manager) : manager_(manager) {}

    void Init_Pool() override;
    bool CreateEnd() override;
    void HideAll() override;

private:
    PoolManager& Pools();

    Manager& manager_;
};
