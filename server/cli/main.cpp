/*
 * Runs the companion server or, when a subcommand was chosen, carries out that one command and
 * ends. Options and subcommands are registered on a single CLI::App, and the parse writes straight
 * into the variables bound to them, so these have to outlive it. The data folder then gets its
 * default, which both ways need; listen address, catalogue and signals matter only for serving.
 * Wrong usage and failures at run time end with different exit codes.
 */
#include "engine/runtime/Files.h"
#include "server/CompanionServer.h"
#include "server/cli/OperatorCommands.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <csignal>

namespace {

constexpr const char* APPLICATION_NAME = "quorvane";
constexpr int USAGE_ERROR = 2;

void setListenAddress(server::Options& options, const std::string& address) {
    // The last colon separates the port, so an IPv6 host keeps its own colons: [::1]:8470 gives
    // the host ::1, once the brackets are erased, and the port 8470.
    const std::size_t colon = address.rfind(':');
    const std::string portText = colon == std::string::npos ? "" : address.substr(colon + 1);
    std::uint16_t port = 0;
    const char* end = portText.data() + portText.size();
    const auto [stop, error] = std::from_chars(portText.data(), end, port);
    // Without a colon portText is empty, which from_chars reports as an error, as it does a port
    // above 65535. Comparing stop with end refuses trailing characters, as in 80x.
    if (colon == 0 || error != std::errc() || stop != end)
        throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not {}", address));
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char character) { return character == '[' || character == ']'; });
    options.port = port;
}

void addServerOptions(CLI::App& app, server::Options& options, std::string& address) {
    app.add_option("--listen", address, "Port 0 takes any free one")->type_name("HOST:PORT")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Database and outbox; by default the embedded server's")
        ->type_name("DIR");
    app.add_option("--catalogue-dir", options.catalogueDir, "Packs and questions; by default the installed ones")
        ->type_name("DIR");
    app.add_option("--api-token", options.apiToken, "Needed beyond loopback; games use --set apiToken=...")
        ->envname("QUORVANE_API_TOKEN");
    // A vector option would otherwise also take the plain words that follow its first value.
    app.add_option("--game-key", options.gameKeys, "Serve only games with this key; may be repeated")
        ->allow_extra_args(false);
    app.add_option("--public-url", options.publicUrl, "How players reach this server, for links in mail");
    app.add_option("--smtp-url", options.smtp.url, "Send mail through smtp://HOST:PORT or smtps://HOST:PORT");
    app.add_option("--smtp-from", options.smtp.from, "The sender's address")->capture_default_str();
    app.add_option("--smtp-user", options.smtp.user, "Its password is taken from QUORVANE_SMTP_PASSWORD");
}

void serveUntilStopped(server::Options options) {
    if (options.catalogueDir.empty())
        options.catalogueDir = engine::installedFilesDir(APPLICATION_NAME) / "catalogue";
    if (!std::filesystem::is_directory(options.catalogueDir))
        throw std::runtime_error(fmt::format("there is no catalogue in {}", options.catalogueDir.string()));
    if (const char* password = std::getenv("QUORVANE_SMTP_PASSWORD"))
        options.smtp.password = password;

    // Blocked before the first thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. In a thread that did not block them, SIGINT or SIGTERM would end
    // the process at once, without running the destructor of companion.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::CompanionServer companion(std::move(options));
    fmt::print("Listening on {}\n", companion.url());
    // Output to a pipe is buffered in full, so without the flush a program that waits for this
    // line would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

// Before the try only a mistake in the option table can throw, and that rightly ends the program.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app("Quorvane's companion server. Without a subcommand it serves until it is interrupted.",
                 "quorvane-server");
    server::Options options;
    // Set before the options are added, because capture_default_str copies the value of that
    // moment into the help.
    std::string address = "127.0.0.1:8470";
    addServerOptions(app, options, address);
    server::OperatorCommands commands(app);
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
        // Decided after the parse, when it is known whether --data-dir was given.
        if (options.dataDir.empty())
            options.dataDir =
                engine::Directories::prepare(APPLICATION_NAME, {}, {}).storage / server::EMBEDDED_DATA_FOLDER;
        if (commands.chosen()) {
            fmt::print("{}\n", commands.run(options.dataDir));
        } else {
            setListenAddress(options, address);
            serveUntilStopped(std::move(options));
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. app.exit prints the
        // help or the message, and the other codes of CLI11 become USAGE_ERROR. This handler has
        // to stand before the general one, since ParseError derives from std::exception.
        return app.exit(error) == 0 ? EXIT_SUCCESS : USAGE_ERROR;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorvane-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
