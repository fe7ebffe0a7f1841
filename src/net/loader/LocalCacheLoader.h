#pragma once

#include "engine/http/Client.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Worker.h"

namespace quorvane {

/// Loads a picture in the background. A web address is served from its local copy where there is one; the loader
/// never writes such copies. Any other address names one of the installed files.
class LocalCacheLoader : public engine::Owner {
public:
    using Loaded = engine::Callback<const engine::Texture&>;

    void load(const std::string& url, Loaded loaded, engine::Callback<> failed);

private:
    /// `fetchBytes` runs on the worker.
    void decode(std::function<std::string()> fetchBytes, Loaded loaded, engine::Callback<> failed);

    engine::http::Client _client;
    engine::Worker _decoder;
};

} // namespace quorvane
