/*
 * An input-phase hook plays one parsed script into the input, timed by the real seconds since
 * construction.
 */
#include "support/ScriptedKeys.hpp"

#include "support/GameControls.hpp"

ScriptedKeys::ScriptedKeys(rt::Engine& engine, std::string_view script)
    : engine_(engine),
      script_(rt::ScriptedInput::Parse(script, "test script")),
      start_(engine.clock().realtimeSinceStartup()),
      hook_(engine.AddHook(rt::FramePhase::Input, [this] {
          input_.BeginFrame();
          script_.Play(input_, engine_.clock().realtimeSinceStartup() - start_);
      })),
      controls_(engine, GameControls()) {}

// The hook uses the members through this, so it is removed before they go.
ScriptedKeys::~ScriptedKeys() { engine_.RemoveHook(hook_); }
