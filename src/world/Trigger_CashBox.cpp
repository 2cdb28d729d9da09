/*
 * Switches its object off on enabling unless Show is already true, so Show must be set beforehand.
 */
#include "world/Trigger_CashBox.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/GameObject.hpp"

void Trigger_CashBox::OnEnable() {
    if (!Show) gameObject()->SetActive(false);
}

void Trigger_CashBox::Describe(rt::TypeDescription<Trigger_CashBox>& t) { t.Field("Show", &Trigger_CashBox::Show); }
