#pragma once
// One soak episode: the whole program, from start-up, over one key script on the checking
// front end, in a working directory of its own that starts empty.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zav::soak {

struct EpisodeResult {
  std::optional<std::string> failure;  // a wrong screen or an exception out of the program
  std::size_t played = 0;              // events the program took
  double slowest_ms = 0;
  std::size_t slowest_event = 0;  // 1-based
  std::map<std::string, std::size_t> keys_by_screen;
};

// Empties dir (the working directory of the run) and plays the script in the display mode.
EpisodeResult PlayEpisode(const std::string& script, int mode, const std::filesystem::path& dir);

}  // namespace zav::soak
