#pragma once
// The painters every game gets: plain shapes (rect, round, pill, circle, ring, frame, glow),
// interface marks (arrows, pause, play, close, check, plus, minus, star, heart, lock, question),
// and pickups and gear (coin, gem, key, gun, bullet, hammer, shield, potion, bomb, medkit,
// lightning, speech, face, food, search).
namespace rt::ui {

class IconRegistry;

void AddStandardIcons(IconRegistry& registry);

}  // namespace rt::ui
