/*
 * Reads the command line with CLI11 into a LaunchParse. The data folder, seed and script land in
 * plain locals first and move into the optional fields only after parsing succeeds, so an option
 * left out stays nullopt. A parse that ends early gives an exit code instead.
 */
#include "app/launch_options.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace zorvak {

LaunchParse parseLaunchOptions(int argc, char** argv, const std::string& description, bool takesScript)
{
    LaunchParse parse;
    LaunchOptions& options = parse.options;
    CLI::App app(description);
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "zorvak";
    // One line that names the program and the mistake.
    app.failure_message([program](const CLI::App*, const CLI::Error& error) {
        return program + ": " + error.what() + " (see --help)\n";
    });
    app.set_version_flag("--version", ZORVAK_VERSION);
    std::string dataDir;
    app.add_option("--data-dir", dataDir, "Folder for saves, settings and logs (default: $XDG_DATA_HOME/zorvak)");
    // One value a use, so that a script named after it is not taken for a second setting.
    app.add_option("--set", options.settings, "Sets a setting for this run, as key=value; may be repeated")
        ->allow_extra_args(false);
    std::uint64_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Seeds the random source, so that a run can be repeated");
    app.add_flag("--verbose", options.verbose, "Writes informational log lines too");
    std::string script;
    if (takesScript)
        app.add_option("SCRIPT", script, "Play script to run; standard input when left out");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive as exceptions too; exit prints the fitting text and
        // returns 0 for them, nonzero for a mistake.
        parse.exitCode = app.exit(error);
        return parse;
    }
    if (!dataDir.empty())
        options.dataDir = dataDir;
    // Counted rather than compared with 0, so that --seed 0 is a real seed.
    if (seedOption->count() > 0)
        options.seed = seed;
    if (!script.empty())
        options.script = script;
    return parse;
}

} // namespace zorvak
