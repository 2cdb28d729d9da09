#pragma once
// A scripted-input file that cannot be read or understood. The text is one line that names the
// file and, for a bad line, its number: "demo.input:3: unknown key 'Foo'".
#include <stdexcept>

namespace rt {

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
