#include "CommandLine.h"

#include <stdexcept>

namespace brontovex {

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v) return false;
            options.dataDir = *v;
        } else if (arg == "--scene") {
            const std::string* v = value();
            if (!v) return false;
            options.scene = *v;
        } else if (arg == "--frames") {
            const std::string* v = value();
            if (!v) return false;
            std::size_t used = 0;
            try {
                options.frames = std::stol(*v, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != v->size() || options.frames < 0) {
                error = "--frames needs a whole number of frames, got '" + *v + "'";
                return false;
            }
        } else if (arg.starts_with("--ads-")) {
            const std::string* v = value();
            if (!v) return false;
            try {
                if (!options.ads.Take(arg, *v)) {
                    error = "unknown option '" + arg + "'";
                    return false;
                }
            } catch (const std::invalid_argument& e) {
                error = e.what();
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace brontovex
