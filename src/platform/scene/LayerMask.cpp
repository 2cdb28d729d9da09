/*
 * Looks layer names up in a compile-time table and turns them into bit masks; GetMask resolves
 * each name through NameToLayer, so both agree on what is unknown.
 */
#include "platform/scene/LayerMask.hpp"

#include <array>

namespace rt {

namespace {
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = [] {
    std::array<std::string_view, LayerMask::kLayerCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Zombie";
    names[9] = "BG";
    return names;
}();
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (kLayerNames[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kLayerNames[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // "Water" and "UI", layers 4 and 5, give 16 | 32 = 48.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

}  // namespace rt
