#include "app/RunSummary.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace app {

std::string RunSummary::ToJson() const {
    nlohmann::ordered_json j;
    j["attempts"] = attempts;
    j["wins"] = wins;
    j["losses"] = losses;
    j["frames"] = frames;
    j["game_seconds"] = std::round(gameSeconds * 1000.0) / 1000.0;
    j["wall_seconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    j["store"] = store;
    // The store's path may hold bytes that are not UTF-8: they print as replacement characters.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
