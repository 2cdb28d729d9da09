#pragma once
// A stage scene file as text: its bytes, its opening comment (the writer keeps that header and no
// other comment) and its content; and the replacement of a file in one step, so a stage is never
// left half written.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace rt {
struct Document;
}

class StageFile {
public:
    // Throws rt::ContentError naming the file for one that cannot be read or is not content.
    explicit StageFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }
    std::shared_ptr<const rt::Document> document() const { return document_; }

    // The text of a scene with this file's header.
    std::string TextOf(const nlohmann::json& scene) const;
    void Replace(const std::string& text) const;

private:
    // The comment lines the file opens with.
    static std::string HeaderOf(const std::string& bytes);

    std::filesystem::path path_;
    std::string bytes_;
    std::string header_;
    std::shared_ptr<const rt::Document> document_;
};
