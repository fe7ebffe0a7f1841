#pragma once

#include "server/http/ConnectionLimits.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace server {

/// Known to everybody, so a server accepts it on loopback only.
inline constexpr const char* DEFAULT_API_TOKEN = "quorvane-local";

/// Where the embedded server keeps its data, inside the player's data folder.
inline constexpr const char* EMBEDDED_DATA_FOLDER = "server";

struct SmtpOptions {
    /// "smtp://host:port" or "smtps://host:port"; while it is empty, mail goes to the outbox.
    std::string url = {};
    std::string from = "quorvane@localhost";
    std::string user = {};
    std::string password = {};
};

struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Holds the database and the outbox; made when missing.
    std::filesystem::path dataDir = {};
    /// Holds one JSON file per edition and the advertisement's picture.
    std::filesystem::path catalogueDir = {};
    /// Unix seconds, called from the server's threads; the real time when empty.
    std::function<std::int64_t()> clock = {};
    std::string apiToken = DEFAULT_API_TOKEN;
    /// The game keys that the backend accepts; any when empty.
    std::vector<std::string> gameKeys = {};
    /// How players reach the server, for the links in mail; the listening address when empty.
    std::string publicUrl = {};
    SmtpOptions smtp = {};
    ConnectionLimits connections = {};
};

} // namespace server
