/*
 * Reads the simulated service's settings from a JSON object or from single named options. FromJson
 * starts from the defaults and returns a new object, while ApplyOption changes the object it is
 * called on, so options can be laid over settings already read. JSON null and the words "never"
 * and "manual" all become an empty optional. Bad input throws std::invalid_argument with text that
 * says which key or option was wrong.
 */
#include "platform/packages/ads/SimulatedAdsSettings.h"

#include <cmath>
#include <stdexcept>

namespace adsclient {

namespace {

using Json = nlohmann::json;

// The match is exact and case-sensitive, so "finished" is refused.
ShowResult ParseResult(const std::string& name, const std::string& where) {
    for (const auto& [value, text] : engine::EnumNames<ShowResult>::entries)
        if (text == name) return value;
    throw std::invalid_argument(where + ": '" + name + "' is not Finished, Skipped or Failed");
}

float ParseSeconds(const std::string& text, const std::string& where) {
    std::size_t used = 0;
    // The negative start value is what refuses empty text: stof throws, used becomes 0 and equals
    // the size, and only the range test is left to fail.
    float seconds = -1.f;
    try {
        seconds = std::stof(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stof stops at the first character it cannot use, so "5s" gives used 1 against size 2 and is
    // refused. It also accepts "inf" and "nan", hence the finite test.
    if (used != text.size() || !std::isfinite(seconds) || seconds < 0.f)
        throw std::invalid_argument(where + ": expected a number of seconds (0 or more), got '" + text + "'");
    return seconds;
}

std::optional<float> SecondsOrNone(const Json& value, const std::string& where) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0)
        throw std::invalid_argument(where + ": expected a number of seconds (0 or more) or null");
    return value.get<float>();
}

}  // namespace

SimulatedAdsSettings SimulatedAdsSettings::FromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("expected an object");
    SimulatedAdsSettings settings;
    for (const auto& [key, value] : json.items()) {
        if (key == "readyAfter") {
            if (!value.is_object()) throw std::invalid_argument("readyAfter: expected an object of placements");
            // Entries are merged into the default placements. Naming only rewardedVideo leaves
            // bannerAd at its default; null is needed to keep it from loading.
            for (const auto& [placement, seconds] : value.items())
                settings.readyAfter[placement] = SecondsOrNone(seconds, "readyAfter." + placement);
        } else if (key == "videoSeconds") {
            settings.videoSeconds = SecondsOrNone(value, key);
        } else if (key == "resultSeconds") {
            const std::optional<float> seconds = SecondsOrNone(value, key);
            // Null passes the shared check but has no meaning here, since resultSeconds is not
            // optional.
            if (!seconds) throw std::invalid_argument("resultSeconds: expected a number of seconds (0 or more)");
            settings.resultSeconds = *seconds;
        } else if (key == "results") {
            if (!value.is_array()) throw std::invalid_argument("results: expected a list of Finished, Skipped, Failed");
            settings.results.clear();
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string where = "results[" + std::to_string(i) + "]";
                if (!value[i].is_string()) throw std::invalid_argument(where + ": expected Finished, Skipped or Failed");
                settings.results.push_back(ParseResult(value[i].get<std::string>(), where));
            }
        } else {
            throw std::invalid_argument(key + ": unknown key");
        }
    }
    return settings;
}

void SimulatedAdsSettings::ApplyOption(const std::string& name, const std::string& value) {
    if (name == "ready-after") {
        // Splitting at the last colon lets a placement name contain colons: "a:b:2" gives "a:b"
        // and "2".
        const auto colon = value.rfind(':');
        if (colon == std::string::npos || colon == 0)
            throw std::invalid_argument(name + ": expected PLACEMENT:SECONDS or PLACEMENT:never, got '" + value + "'");
        const std::string placement = value.substr(0, colon);
        const std::string seconds = value.substr(colon + 1);
        readyAfter[placement] = seconds == "never" ? std::nullopt : std::optional<float>(ParseSeconds(seconds, name));
    } else if (name == "video-seconds") {
        videoSeconds = value == "manual" ? std::nullopt : std::optional<float>(ParseSeconds(value, name));
    } else if (name == "result-seconds") {
        resultSeconds = ParseSeconds(value, name);
    } else if (name == "results") {
        // Parsed into a separate list, so a bad name throws before results is touched.
        std::vector<ShowResult> parsed;
        std::size_t start = 0;
        // The loop also runs when start equals the size, so a trailing comma or an empty value
        // yields an empty name, which ParseResult refuses.
        while (start <= value.size()) {
            const auto comma = value.find(',', start);
            parsed.push_back(ParseResult(value.substr(start, comma - start), name));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        results = std::move(parsed);
    } else {
        throw std::invalid_argument("unknown ads option '" + name + "'");
    }
}

}  // namespace adsclient
