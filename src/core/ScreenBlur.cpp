/*
 * Ties the dimmer's active state to this behaviour being enabled; an unset go_Dim is skipped
 * without an error.
 */
#include "core/ScreenBlur.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

void ScreenBlur::Describe(rt::TypeDescription<ScreenBlur>& t) { t.Field("go_Dim", &ScreenBlur::go_Dim); }

void ScreenBlur::OnEnable() {
    if (go_Dim) go_Dim->SetActive(true);
}

void ScreenBlur::OnDisable() {
    if (go_Dim) go_Dim->SetActive(false);
}
