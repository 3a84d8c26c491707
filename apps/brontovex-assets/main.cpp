/*
 * Builds one game asset per run from a text source. CLI11 accepts a sheet or sound command with an
 * existing source file and an output folder, Run hands both paths to AssetBuild, and main prints
 * an exception to standard error and returns 1.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "AssetBuild.h"

namespace {

// brontovex-assets sheet SOURCE.sheet FOLDER | sound SOURCE.sound FOLDER
int Run(int argc, char** argv) {
    CLI::App app{"Builds the game's art and sound from their text sources."};
    app.require_subcommand(1);
    std::filesystem::path source, folder;
    for (const char* kind : {"sheet", "sound"}) {
        CLI::App* command = app.add_subcommand(
            kind, std::string(kind) == "sheet" ? "A sprite sheet into NAME.png and NAME.atlas.json" : "A sound score into NAME.wav");
        command->add_option("source", source, "The text source")->required()->check(CLI::ExistingFile);
        command->add_option("folder", folder, "Where the files go")->required();
    }
    // The macro returns from Run on help or a bad command line, so the lines below can rely on
    // exactly one subcommand.
    CLI11_PARSE(app, argc, argv);
    if (app.got_subcommand("sheet")) AssetBuild::Sheet(source, folder);
    else AssetBuild::Sound(source, folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "brontovex-assets: " << e.what() << "\n";
        return 1;
    }
}
