#pragma once
// The save-file record written out from its byte table, separately from the game's own reader
// and writer, so tests can check the game against a second implementation of the format.
#include <filesystem>
#include <optional>
#include <string>

namespace record_bytes {

// Header (0; root 1; header -1; version 1.0), string record (6; id 1; 7-bit length), text, 11.
std::string Encode(const std::string& text);
// The text when the bytes are exactly one such message, else nothing.
std::optional<std::string> Decode(const std::string& bytes);

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace record_bytes
