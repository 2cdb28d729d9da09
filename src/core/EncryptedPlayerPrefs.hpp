#pragma once
// The game's digest layer over the plain preference store. Each value sits in the clear beside
// an MD5 check (key + "_encryption_check") made with the private key and one of five list keys
// (its index under key + "_used_key"). A value edited or copied by hand no longer matches its
// check and reads as the caller's default. A value, its check and its index are stored (and
// deleted) as one change, so a run killed in between never leaves a value that fails its check.
// The keys are settings ("digest.*"); they are never logged.
#include <string>
#include <string_view>

class EncryptedPlayerPrefs {
public:
    static constexpr int kListKeyCount = 5;

    // Reads the private key and the list keys from the settings.
    static void Init();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string fallback = {});
    // Whether the plain entry exists; the check is not consulted.
    static bool HasKey(std::string_view key);
    // Removes the value, its check and its list-key index.
    static void DeleteKey(std::string_view key);

    // How a value becomes the text its check covers: ints in decimal, floats in their shortest
    // round-trip form, texts as they are.
    static std::string ValueText(int value);
    static std::string ValueText(float value);

private:
    static void Seal(std::string_view key, std::string_view typeName, std::string_view valueText);
    static bool Verified(std::string_view key, std::string_view typeName, std::string_view valueText);
    static std::string Digest(std::string_view typeName, int listKey, std::string_view valueText);
};
