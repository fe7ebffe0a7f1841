#include "net/loader/LocalCacheLoader.h"

#include "engine/render/CompressedBitmap.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Runtime.h"
#include "net/loader/LocalCacheSettings.h"

namespace quorvane {
namespace {

/// Addresses come from servers, so one that leads out of the installed files reads as empty.
std::string readInstalled(const std::filesystem::path& folder, const std::string& address) {
    const auto file = LocalCacheSettings::confine(address);
    return file ? engine::readFile(folder / *file).value_or("") : "";
}

std::optional<std::filesystem::path> cachedCopy(const std::string& url) {
    const auto copy = LocalCacheSettings::encode(url);
    if (std::error_code error; copy && exists(LocalCacheSettings::workingDirectory() / *copy, error))
        return LocalCacheSettings::workingDirectory() / *copy;
    return std::nullopt;
}

} // namespace

void LocalCacheLoader::load(const std::string& url, Loaded loaded, engine::Callback<> failed) {
    if (!url.starts_with("http"))
        return decode(
            [url, folder = engine::runtime().directories().application] { return readInstalled(folder, url); }, loaded,
            failed);
    if (const auto file = cachedCopy(url))
        return decode([file] { return engine::readFile(*file).value_or(""); }, loaded, failed);

    const auto onResponse = [this, loaded, failed](const engine::http::Response& response) {
        if (response.isSuccess())
            decode([bytes = response.body] { return bytes; }, loaded, failed);
        else
            failed();
    };
    _client.send({.url = url, .followRedirects = true}, {*this, onResponse}, {*this, [failed] { failed(); }});
}

void LocalCacheLoader::decode(std::function<std::string()> fetchBytes, Loaded loaded, engine::Callback<> failed) {
    // Kept packed, as the sheets are: a picture as large as the screen takes several MiB unpacked, and the GPU gets a
    // copy of the size it is drawn at.
    _decoder.run([fetchBytes = std::move(fetchBytes), loaded, failed]() -> std::function<void()> {
        return [bitmap = engine::CompressedBitmap::decode(fetchBytes()), loaded, failed]() mutable {
            bitmap ? loaded(engine::Texture::fromBitmap(std::move(*bitmap))) : failed();
        };
    });
}

} // namespace quorvane
