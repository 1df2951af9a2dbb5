// zorvak-server: the game server on its own, for players who meet each other's line-ups.

#include "platform/log.h"
#include "server/game_server.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace {

/// "HOST:PORT", with an IPv6 host in brackets.
zorvak::GameServerSettings parseListen(const std::string& listen, zorvak::GameServerSettings settings)
{
    std::size_t colon = listen.rfind(':');
    if (colon == std::string::npos || colon + 1 == listen.size())
        throw std::invalid_argument("--listen wants HOST:PORT");
    std::string host = listen.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::string_view digits = std::string_view(listen).substr(colon + 1);
    int port = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || port < 0 || port > 65535)
        throw std::invalid_argument("the port is no number from 0 to 65535");
    settings.host = host;
    settings.port = static_cast<std::uint16_t>(port);
    return settings;
}

/// The server's whole run: the options, then serving until SIGINT or SIGTERM.
int serve(int argc, char** argv)
{
    CLI::App app{"The Zorvak game server. It has no login: run it on a trusted network only."};
    std::string listen = "127.0.0.1:8080";
    zorvak::GameServerSettings settings;
    bool verbose = false;
    std::uint64_t seed = 0;
    app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 takes a free one")->capture_default_str();
    app.add_option("--db", settings.database, "the database file, filled with computer players when new")
        ->capture_default_str();
    app.add_option(
        "--redeem-code", settings.redeemCodes,
        "a code that the redeem check accepts (repeatable); the game asks only about codes that begin with K");
    auto* seedOption = app.add_option("--seed", seed, "seeds the choice of opponents, so that a run can be repeated");
    app.add_flag("--verbose", verbose, "log every start and stop");
    CLI11_PARSE(app, argc, argv);
    if (seedOption->count() > 0)
        settings.seed = seed;
    if (verbose)
        zorvak::setLogLevel(zorvak::LogLevel::Info);

    // The server threads inherit the blocked signals, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    zorvak::GameServer server(parseListen(listen, settings));
    std::printf("%s\n", server.address().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever goes wrong, from the options to the last stop, ends the run with its reason rather than an abort.
    try {
        return serve(argc, argv);
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "zorvak-server: %s\n", fault.what());
        return 1;
    }
}
