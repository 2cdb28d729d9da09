/*
 * Reads a stage once at construction, keeps the raw bytes beside the parsed document, and turns a
 * scene back into text by putting the kept header in front of the laid-out JSON. The bytes stay as
 * first read, even after Replace, so a caller can compare them with new text to see whether
 * anything changed.
 */
#include "tools/StageFile.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/Document.hpp"
#include "platform/content/DocumentParser.hpp"
#include "platform/files/AtomicFile.hpp"
#include "tools/JsonLayout.hpp"

#include <sstream>

StageFile::StageFile(std::filesystem::path path) : path_(std::move(path)) {
    std::optional<std::string> bytes;
    try {
        bytes = rt::AtomicFile::Read(path_);
    } catch (const rt::FileError& e) {
        // StageTool reports a FileError as a failed write, so a failed read has to leave here as a
        // ContentError.
        throw rt::ContentError(path_.string(), "", std::string("cannot be read: ") + e.what());
    }
    if (!bytes) throw rt::ContentError(path_.string(), "", "no such file");
    bytes_ = std::move(*bytes);
    header_ = HeaderOf(bytes_);
    auto document = std::make_shared<rt::Document>();
    document->file = path_.string();
    document->root = rt::DocumentParser::Parse(bytes_, document->file);
    document_ = std::move(document);
}

std::string StageFile::TextOf(const nlohmann::json& scene) const { return header_ + JsonLayout::Text(scene); }

void StageFile::Replace(const std::string& text) const { rt::AtomicFile::Write(path_, text); }

std::string StageFile::HeaderOf(const std::string& bytes) {
    std::istringstream lines(bytes);
    std::string header;
    // Ends at the first line that does not start with "//", so a blank or indented line closes the
    // header too.
    for (std::string line; std::getline(lines, line) && line.rfind("//", 0) == 0;) header += line + '\n';
    return header;
}
