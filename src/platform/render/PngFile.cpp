/*
 * Converts between Image pixels and PNG files through libpng's simplified API, always as 8-bit
 * RGBA. Write encodes wholly in memory before AtomicFile touches the disk, and failures in either
 * direction leave through Fail, which puts the path in front of the message.
 */
#include "platform/render/PngFile.hpp"

#include "platform/files/AtomicFile.hpp"

#include <png.h>

#include <stdexcept>
#include <string>

namespace rt {

namespace {
png_image Describe(const Image& image) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    info.width = static_cast<png_uint_32>(image.width());
    info.height = static_cast<png_uint_32>(image.height());
    info.format = PNG_FORMAT_RGBA;
    return info;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& what) {
    throw std::runtime_error(path.string() + ": " + what);
}
}  // namespace

void PngFile::Write(const std::filesystem::path& path, const Image& image) {
    if (image.empty()) Fail(path, "cannot write an empty image");
    png_image info = Describe(image);
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out how many bytes the encoded image needs; the
    // second call fills a string of that size.
    if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.data(), 0, nullptr)) Fail(path, info.message);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&info, bytes.data(), &size, 0, image.data(), 0, nullptr)) Fail(path, info.message);
    bytes.resize(size);
    // Caught only to be thrown again with the file's path in front.
    try {
        AtomicFile::Write(path, bytes);
    } catch (const std::exception& e) {
        Fail(path, e.what());
    }
}

Image PngFile::Read(const std::filesystem::path& path) {
    png_image info{};
    info.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&info, path.c_str())) Fail(path, info.message);
    // Set between the two read calls: the first fills in the file's own format, the second
    // converts to the one asked for here, whose rows fit the Image's buffer.
    info.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(info.width), static_cast<int>(info.height));
    if (!png_image_finish_read(&info, nullptr, image.data(), 0, nullptr)) {
        png_image_free(&info);
        Fail(path, info.message);
    }
    return image;
}

}  // namespace rt
