#pragma once
// The object pools as the manager and the loading screen ask for them. The relay lives with the
// pool keeper (world/PoolManagerRelay).
class ObjectPoolRelay {
public:
    virtual ~ObjectPoolRelay() = default;

    // Registers the game's pools, to be made one per loading frame.
    virtual void Init_Pool() = 0;
    // Makes the next pool and answers false, or answers true once every pool is made.
    virtual bool CreateEnd() = 0;
    // Every pooled object goes back to its pool.
    virtual void HideAll() = 0;
};
