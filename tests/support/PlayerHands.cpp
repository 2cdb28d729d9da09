/*
 * Lines given between frames become scripts, which a hook in the input phase plays into one input
 * when the engine next steps. A script that is not finished stays for later frames, and finished
 * ones are dropped. PixelOf finds the pixel to write into such a line.
 */
#include "support/PlayerHands.hpp"

#include "support/GameControls.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/ui/widgets/UiRoot.hpp"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

PlayerHands::PlayerHands(rt::Engine& engine)
    : engine_(engine),
      hook_(engine.AddHook(rt::FramePhase::Input,
                           [this] {
                               input_.BeginFrame();
                               // Time stays 0 because Next stamps its lines with 0, so they are
                               // due at once.
                               for (rt::ScriptedInput& s : scripts_) s.Play(input_, 0.0);
                               std::erase_if(scripts_, [](const rt::ScriptedInput& s) { return s.finished(); });
                           })),
      controls_(engine, GameControls()),
      ui_(engine) {}

// The hook's lambda holds this, so it must go before the members it uses.
PlayerHands::~PlayerHands() { engine_.RemoveHook(hook_); }

// "press D" becomes "0 press D", the timed form the script parser reads.
void PlayerHands::Next(std::string_view lines) {
    std::istringstream in{std::string(lines)};
    std::string timed, line;
    while (std::getline(in, line)) timed += "0 " + line + "\n";
    scripts_.push_back(rt::ScriptedInput::Parse(timed, "hands"));
}

glm::vec2 PlayerHands::PixelOf(const rt::GameObject& object) {
    const auto* root = object.GetComponentInParent<rt::ui::UiRoot>();
    if (!root) throw std::runtime_error(object.name() + " is not on an interface root");
    const auto placement = rt::ui::UiSystem::Placement(*root);
    if (!placement) throw std::runtime_error(object.name() + " is on a root no camera shows");
    // The placement maps screen to root, so its inverse takes the object's offset from the root
    // back to a pixel; the third coordinate of 1 lets the matrix's translation count.
    const glm::vec3 local = object.transform()->position() - root->transform()->position();
    return glm::vec2(glm::inverse(placement->fromScreen) * glm::vec3(local.x, local.y, 1.0f));
}
