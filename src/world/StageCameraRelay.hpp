/*
 * Fills in the camera interface with a thin object that stores no camera of its own and asks the
 * manager for it when called.
 */
#pragma once
// The manager's camera relays, onto the designer-set stage camera (`Manager::sc_Camera`).
#include "core/CameraRelay.hpp"

class Manager;
class ZS_Camera;

class StageCameraRelay final : public CameraRelay {
public:
    // Only a reference is kept, so the manager must outlive the relay.
    explicit StageCameraRelay(Manager& manager) : manager_(manager) {}

    void Init(const glm::vec3& position) override;
    void CameraUpdate(int floor, float moved) override;
    void CameraAttach() override;
    void CameraMoveStop() override;
    bool isCameraMoveStop() const override;
    void SetCameraPos(const glm::vec3& pos) override;
    void OnCameraShake(EnumList::CAMERASHAKE power, bool reStart) override;
    void OnCameraShake(float value, float time, bool reStart) override;
    float GetCamaraPosX() const override;

private:
    // Null when no camera is set, so check before use.
    ZS_Camera* Stage() const;

    Manager& manager_;
};
