/*
 * Turns the command line into a project, plans the jobs for it and runs them against the ledger.
 * Errors that the jobs report are all printed, while an exception from anywhere in main is caught
 * by the function's own handler; either way the exit status tells the caller of the failure.
 */
#include "tools/baker/Edition.h"
#include "tools/baker/Plan.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    // Collected first, because they are the only values that the edition option accepts.
    std::vector<std::string> shorthands;
    for (const baker::Edition& edition : baker::EDITIONS)
        shorthands.emplace_back(edition.shorthand);

    baker::Project project;
    baker::Path ledger;
    CLI::App app("Bakes the pictures, fonts, texts and questions of Quorvane into the files that the game reads.");
    // Options copy these defaults when they are added, so this must stay ahead of them.
    app.option_defaults()->required();
    app.add_option("--art", project.art, "The folder of SVG sources");
    app.add_option("--content", project.content, "The folder of texts and question packs");
    app.add_option("--output", project.output, "The folder to fill");
    app.add_option("--ledger", ledger, "The file that remembers what is up to date");
    app.add_option("--edition", project.edition, "The edition to ship")->check(CLI::IsMember(shorthands));
    app.add_option("--key-file", project.databaseKeyFile, "A file that holds the key of the database");
    app.add_option("--regular-font", project.regularFont, "The regular text face");
    app.add_option("--semibold-font", project.semiboldFont, "The semibold text face");
    app.add_option("--title-font", project.titleFont, "The face of screen titles");
    app.add_option("--poster-font", project.posterFont, "The face of the names on the poster");
    // The macro returns from main itself, for a bad command line as for a request for help, so no
    // job runs then.
    CLI11_PARSE(app, argc, argv);

    // The program is an input of every job: a changed baker bakes everything again.
    const baker::Outcome outcome = baker::runJobs(baker::planJobs(project), ledger, {"/proc/self/exe"});
    for (const std::string& error : outcome.errors)
        fmt::print(stderr, "{}\n", error);
    return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
