#pragma once
// A 2 x 2 texture of four colours and alphas (one fully clear), for pictures that must show how
// a texture is sampled and blended.
#include "platform/render/Image.hpp"
#include "platform/render/Texture.hpp"

#include <utility>

inline const rt::Texture& FourTexels() {
    static const rt::Texture texture = [] {
        rt::Image pixels(2, 2);
        pixels.Set(0, 0, {255, 0, 0, 255});
        pixels.Set(1, 0, {0, 255, 0, 128});
        pixels.Set(0, 1, {0, 0, 255, 255});
        pixels.Set(1, 1, {255, 255, 255, 0});
        return rt::Texture(std::move(pixels));
    }();
    return texture;
}
