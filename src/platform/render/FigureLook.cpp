#include "platform/render/FigureLook.hpp"

#include <array>

namespace rt {

namespace {
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

FigureLook Hero() {
    FigureLook l{};
    l.skin = Rgb(238, 190, 150);
    l.hair = Rgb(68, 44, 30);
    l.top = Rgb(46, 92, 156);  // the blue work jacket
    l.bottom = Rgb(54, 60, 82);
    l.shoes = Rgb(74, 50, 36);
    l.accent = Rgb(214, 170, 82);
    return l;
}

FigureLook Survivor(int variant) {
    FigureLook l{};
    l.shoes = Rgb(60, 50, 48);
    switch (variant % 4) {
        case 1:  // a woman in a red coat
            l.skin = Rgb(246, 204, 170);
            l.hair = Rgb(150, 62, 36);
            l.top = Rgb(190, 58, 62);
            l.bottom = Rgb(66, 58, 70);
            l.accent = Rgb(240, 220, 200);
            l.hairStyle = HairStyle::Long;
            l.build = 0.9f;
            break;
        case 2:  // the daughter
            l.skin = Rgb(250, 210, 176);
            l.hair = Rgb(92, 58, 38);
            l.top = Rgb(236, 132, 170);
            l.bottom = Rgb(90, 110, 170);
            l.accent = Rgb(255, 230, 120);
            l.hairStyle = HairStyle::Ponytail;
            l.build = 0.85f;
            l.scale = 0.72f;
            l.shortSleeves = true;
            break;
        case 3:  // an old man in a cardigan
            l.skin = Rgb(226, 180, 146);
            l.hair = Rgb(206, 206, 210);
            l.top = Rgb(92, 122, 80);
            l.bottom = Rgb(110, 96, 80);
            l.accent = Rgb(230, 220, 190);
            l.hairStyle = HairStyle::Bald;
            break;
        default:  // a man in a cap
            l.skin = Rgb(200, 150, 112);
            l.hair = Rgb(40, 34, 30);
            l.top = Rgb(222, 150, 54);
            l.bottom = Rgb(64, 70, 64);
            l.accent = Rgb(60, 90, 140);
            l.hairStyle = HairStyle::Cap;
            break;
    }
    return l;
}

FigureLook Zombie(int variant) {
    struct Clothes {
        Color top, bottom, accent;
        HairStyle hair;
        bool shortSleeves;
    };
    static const std::array<Clothes, 9> kClothes{{
        {Rgb(196, 190, 176), Rgb(60, 62, 74), Rgb(150, 40, 44), HairStyle::Short, false},     // office shirt, tie
        {Rgb(214, 116, 40), Rgb(70, 70, 62), Rgb(220, 220, 90), HairStyle::Bald, true},       // site vest
        {Rgb(150, 196, 206), Rgb(150, 196, 206), Rgb(240, 240, 240), HairStyle::Long, true},  // nurse
        {Rgb(52, 64, 98), Rgb(40, 44, 62), Rgb(210, 180, 70), HairStyle::Cap, false},         // guard
        {Rgb(120, 70, 96), Rgb(84, 72, 60), Rgb(200, 160, 120), HairStyle::Short, true},      // t-shirt
        {Rgb(90, 110, 70), Rgb(74, 64, 52), Rgb(160, 120, 70), HairStyle::Short, false},      // hunter
        {Rgb(230, 230, 226), Rgb(230, 230, 226), Rgb(120, 170, 200), HairStyle::Bald, false}, // lab coat
        {Rgb(160, 40, 44), Rgb(50, 50, 56), Rgb(240, 200, 80), HairStyle::Long, true},        // waitress
        {Rgb(70, 64, 60), Rgb(56, 50, 46), Rgb(140, 30, 30), HairStyle::Bald, false},         // the big one
    }};
    static const std::array<Color, 3> kSkins{Rgb(148, 176, 118), Rgb(164, 170, 130), Rgb(128, 160, 142)};
    const int v = ((variant % 9) + 9) % 9;
    const Clothes& c = kClothes[static_cast<std::size_t>(v)];
    FigureLook l{};
    l.zombie = true;
    l.skin = kSkins[static_cast<std::size_t>(v % 3)];
    l.hair = Rgb(52, 48, 40);
    l.top = c.top;
    l.bottom = c.bottom;
    l.accent = c.accent;
    l.shoes = Rgb(44, 40, 38);
    l.eyes = Rgb(250, 214, 70);
    l.hairStyle = c.hair;
    l.shortSleeves = c.shortSleeves;
    if (v == 8) {
        l.build = 1.45f;
        l.scale = 1.2f;
    }
    return l;
}
}  // namespace

FigureLook FigureLook::For(FigureKind kind, int variant) {
    switch (kind) {
        case FigureKind::Zombie: return Zombie(variant);
        case FigureKind::Survivor: return Survivor(variant);
        case FigureKind::Hero: break;
    }
    return Hero();
}

}  // namespace rt
