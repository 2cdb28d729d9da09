#pragma once
// One argument of a composite format: a number, a bool ("True"/"False") or a text (formats
// inside its braces do not apply to it). Holds texts by view: build it in the call that formats.
#include "platform/text/NumberValue.hpp"

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char8_t> || std::same_as<T, char16_t> ||
                    std::same_as<T, char32_t> || std::same_as<T, wchar_t>;

template <class T>
concept FormattableNumber = std::floating_point<T> || (std::integral<T> && !std::same_as<T, bool> && !Character<T>);

class FormatArg {
public:
    template <FormattableNumber T>
    FormatArg(T value) : value_(NumberValue(value)) {}
    // Without these a character or a pointer would quietly become a bool.
    template <Character T>
    FormatArg(T) = delete;
    template <class T>
    FormatArg(const T*) = delete;
    FormatArg(long double value) = delete;
    FormatArg(bool value) : value_(value) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const char* text) : value_(std::string_view(text)) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}

    // The text for a format item's format ("" when the item has none).
    std::string ToText(std::string_view format) const;

private:
    std::variant<NumberValue, bool, std::string_view> value_;
};

}  // namespace rt
