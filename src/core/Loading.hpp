#pragma once
// The loading screen: prepares the game at its first frame (preferences, save files, progress),
// then opens the map 1.5 s after the object pool is ready, or later while the sound device is
// still making the sound player's clips, once a new install's records are on disk.
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace rt

class Loading : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<Loading>& t);

    float LoadingTime = 0.0f;  // seconds counted once the game is prepared
    bool bUpdate = false;      // preparation done
    rt::Ref<rt::GameObject> go_Loading;

    // Its first frame must come before the manager's: the manager's first-frame work reads
    // what the loading screen prepares.
    int ExecutionOrder() const override { return -100; }

protected:
    void Start() override;
    void Update() override;
    // A run that ends on the loading screen still leaves every record written.
    void OnDestroy() override;

private:
    void Init();
    // Writes every save file that is missing with its default.
    void CreateDataFile();
    // Start-up values of the preference keys.
    void PrefsDefaults();
};
