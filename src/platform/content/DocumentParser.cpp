/*
 * Builds a JSON tree from the events of nlohmann's SAX reader, so that duplicate keys and too deep
 * nesting are refused with their location. Values go through Put, which places them in the
 * innermost open container; Open and Close keep open_, the stack of containers, in step with
 * where_, the JSON pointer to the innermost one. Problems are thrown as ContentError out of the
 * callbacks, which otherwise return true to continue.
 */
#include "platform/content/DocumentParser.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/NestingLimit.hpp"

#include <algorithm>

namespace rt {

namespace {
// "line L, column C" of the character the reader stopped at (it counts bytes from 1).
std::string LineAndColumn(const std::string& text, std::size_t byte) {
    const std::size_t index = std::min(byte == 0 ? 0 : byte - 1, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reader's explanation without its own prefix and position.
std::string Detail(const std::string& what) {
    const std::size_t column = what.find("column ");
    if (const std::size_t colon = column == std::string::npos ? column : what.find(": ", column); colon != std::string::npos)
        return what.substr(colon + 2);
    const std::size_t tag = what.find("] ");
    return tag == std::string::npos ? what : what.substr(tag + 2);
}
}  // namespace

nlohmann::json DocumentParser::Parse(const std::string& text, const std::string& file) {
    DocumentParser parser(text, file);
    // The two flags demand that nothing follows the value and let comments in the file be skipped.
    nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, true, true);
    return std::move(parser.root_);
}

// Returns where the value now lives. Open keeps that pointer in open_, which is sound because a
// container receives no further elements until the child inside it is closed.
nlohmann::json* DocumentParser::Put(nlohmann::json value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    nlohmann::json& container = *open_.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        return &container.back();
    }
    nlohmann::json& member = container[key_];
    member = std::move(value);
    return &member;
}

void DocumentParser::Open(nlohmann::json container) {
    // An array's size before insertion is the index of the new element: after two values the next
    // container is "2". The root adds no step, having no parent.
    if (!open_.empty()) where_.push_back(open_.back()->is_array() ? std::to_string(open_.back()->size()) : key_);
    // Checked before the container is added, so open_ never holds more than kDeepestNesting
    // entries.
    if (open_.size() == static_cast<std::size_t>(kDeepestNesting))
        throw ContentError(file_, where_.to_string(), NestedTooDeep("values"));
    open_.push_back(Put(std::move(container)));
}

void DocumentParser::Close() {
    open_.pop_back();
    // Mirrors Open: closing the root has no step to remove.
    if (!open_.empty()) where_.pop_back();
}

bool DocumentParser::null() {
    Put(nullptr);
    return true;
}

bool DocumentParser::boolean(bool value) {
    Put(value);
    return true;
}

bool DocumentParser::number_integer(number_integer_t value) {
    Put(value);
    return true;
}

bool DocumentParser::number_unsigned(number_unsigned_t value) {
    Put(value);
    return true;
}

bool DocumentParser::number_float(number_float_t value, const string_t&) {
    Put(value);
    return true;
}

bool DocumentParser::string(string_t& value) {
    Put(std::move(value));
    return true;
}

bool DocumentParser::binary(binary_t& value) {
    Put(nlohmann::json::binary(std::move(value)));
    return true;
}

bool DocumentParser::start_object(std::size_t) {
    Open(nlohmann::json::object());
    return true;
}

bool DocumentParser::key(string_t& value) {
    // Must be checked here, because Put assigns through container[key_] and would silently replace
    // the earlier member.
    if (open_.back()->contains(value))
        throw ContentError(file_, (where_ / value).to_string(), "duplicate key '" + value + "' (a key names one member)");
    key_ = std::move(value);
    return true;
}

bool DocumentParser::end_object() {
    Close();
    return true;
}

bool DocumentParser::start_array(std::size_t) {
    Open(nlohmann::json::array());
    return true;
}

bool DocumentParser::end_array() {
    Close();
    return true;
}

// Throwing here means Parse never returns a partly built tree and need not look at the result of
// sax_parse.
bool DocumentParser::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    throw ContentError(file_, LineAndColumn(text_, position), "unparsable JSON: " + Detail(error.what()));
}

}  // namespace rt
