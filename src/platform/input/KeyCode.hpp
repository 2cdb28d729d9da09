#pragma once
// The keys the game reads. Names follow the engine the game was written for (Alpha1, UpArrow,
// Escape, Return...), so scripts and code read the same.
#include <cstddef>
#include <optional>
#include <string_view>

namespace rt {

#define RT_KEY_CODES(ITEM)                                                                    \
    ITEM(A) ITEM(B) ITEM(C) ITEM(D) ITEM(E) ITEM(F) ITEM(G) ITEM(H) ITEM(I) ITEM(J) ITEM(K)   \
    ITEM(L) ITEM(M) ITEM(N) ITEM(O) ITEM(P) ITEM(Q) ITEM(R) ITEM(S) ITEM(T) ITEM(U) ITEM(V)   \
    ITEM(W) ITEM(X) ITEM(Y) ITEM(Z) ITEM(Alpha0) ITEM(Alpha1) ITEM(Alpha2) ITEM(Alpha3)       \
    ITEM(Alpha4) ITEM(Alpha5) ITEM(Alpha6) ITEM(Alpha7) ITEM(Alpha8) ITEM(Alpha9)             \
    ITEM(UpArrow) ITEM(DownArrow) ITEM(LeftArrow) ITEM(RightArrow) ITEM(Space) ITEM(Escape)   \
    ITEM(Return) ITEM(Tab) ITEM(Backspace) ITEM(LeftShift) ITEM(RightShift) ITEM(LeftControl) \
    ITEM(RightControl) ITEM(LeftAlt) ITEM(RightAlt) ITEM(F1) ITEM(F2) ITEM(F3) ITEM(F4)       \
    ITEM(F5) ITEM(F6) ITEM(F7) ITEM(F8) ITEM(F9) ITEM(F10) ITEM(F11) ITEM(F12)

enum class KeyCode {
#define RT_KEY_ENUM(name) name,
    RT_KEY_CODES(RT_KEY_ENUM)
#undef RT_KEY_ENUM
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::F12) + 1;

std::string_view KeyCodeName(KeyCode key);
// Accepts the names above in any letter case, and a single digit for its Alpha key.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace rt
