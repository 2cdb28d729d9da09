#pragma once
// Lays a stage out as text a designer can read and diff: one member a line, nested objects
// indented, lists of plain values (positions, sizes, block lists) on one line.
#include <nlohmann/json.hpp>

#include <string>

class JsonLayout {
public:
    static std::string Text(const nlohmann::json& value);

private:
    static void Put(const nlohmann::json& value, int indent, std::string& out);
    static void PutFlat(const nlohmann::json& value, std::string& out);
    static bool Flat(const nlohmann::json& value);
};
