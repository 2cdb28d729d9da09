#pragma once
// Reads the text of one content file (comments allowed) into JSON. Whatever the JSON reader
// refuses, numbers too large for a double included, is a ContentError at its line and column;
// a key given twice in one object is one at its JSON pointer (the reader would keep the last), and
// so are arrays and objects nested deeper than the content may nest.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

class DocumentParser final : public nlohmann::json_sax<nlohmann::json> {
public:
    static nlohmann::json Parse(const std::string& text, const std::string& file);

    bool null() override;
    bool boolean(bool value) override;
    bool number_integer(number_integer_t value) override;
    bool number_unsigned(number_unsigned_t value) override;
    bool number_float(number_float_t value, const string_t& text) override;
    bool string(string_t& value) override;
    bool binary(binary_t& value) override;
    bool start_object(std::size_t elements) override;
    bool key(string_t& value) override;
    bool end_object() override;
    bool start_array(std::size_t elements) override;
    bool end_array() override;
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& error) override;

private:
    DocumentParser(const std::string& text, const std::string& file) : text_(text), file_(file) {}

    // Places a value in the innermost open container (or as the root) and returns it.
    nlohmann::json* Put(nlohmann::json value);
    void Open(nlohmann::json container);
    void Close();

    const std::string& text_;
    const std::string& file_;
    nlohmann::json root_;
    std::vector<nlohmann::json*> open_;  // the containers being filled, innermost last
    nlohmann::json::json_pointer where_;  // of the innermost open container
    std::string key_;                    // the key of the member that comes next
};

}  // namespace rt
