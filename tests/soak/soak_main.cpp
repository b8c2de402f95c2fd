// zavtrig_soak: the whole program over seeded random key episodes in the display modes given,
// each key checked and timed. Every failure leaves a key script and the commands that replay it.
//
//   zavtrig_soak [--seed N] [--keys N] [--modes 9,8,3,0] [--episode-keys N] [--key-ms N]
//                [--hang-ms N] [--out DIR]
//   zavtrig_soak --modes M --replay FILE

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "episode.h"
#include "soak_script.h"
#include "watchdog.h"

namespace zav::soak {
namespace {

namespace fs = std::filesystem;

struct SoakOptions {
  unsigned seed = 1;
  long keys = 100000;
  std::vector<int> modes{9, 8, 3, 0};
  int episode_keys = 400;
  double key_ms = 100;  // the most one key may take
  int hang_ms = 20000;  // no key taken for this long is a hang
  fs::path out = "soak-out";
  std::optional<fs::path> replay;
};

std::vector<int> ModeList(const std::string& text) {
  std::vector<int> modes;
  std::stringstream list(text);
  for (std::string mode; std::getline(list, mode, ',');) modes.push_back(std::stoi(mode));
  return modes;
}

SoakOptions ParseOptions(int argc, char** argv) {
  SoakOptions options;
  for (int n = 1; n + 1 < argc; n += 2) {
    const std::string name = argv[n];
    const std::string value = argv[n + 1];
    if (name == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(value));
    else if (name == "--keys")
      options.keys = std::stol(value);
    else if (name == "--modes")
      options.modes = ModeList(value);
    else if (name == "--episode-keys")
      options.episode_keys = std::stoi(value);
    else if (name == "--key-ms")
      options.key_ms = std::stod(value);
    else if (name == "--hang-ms")
      options.hang_ms = std::stoi(value);
    else if (name == "--out")
      options.out = value;
    else if (name == "--replay")
      options.replay = value;
    else
      throw std::invalid_argument("unknown option " + name);
  }
  if (argc % 2 == 0) throw std::invalid_argument(std::string("no value for ") + argv[argc - 1]);
  return options;
}

struct Totals {
  long keys = 0;
  long episodes = 0;
  long failures = 0;
  long slow_reruns = 0;
  double slowest_ms = 0;
  std::map<std::string, std::size_t> keys_by_screen;
};

std::string ReplayCommands(int mode, const fs::path& keys) {
  return "  replay: zavtrig_soak --modes " + std::to_string(mode) + " --replay " + keys.string() +
         "\n  or, in an empty directory: zavtrig --modes " + std::to_string(mode) + " --script " +
         keys.string() + "\n";
}

// A slow key on a shared machine may be the machine: the episode is played again before a slow
// key counts, and only one that is slow every time fails.
EpisodeResult PlayTimed(const std::string& script, int mode, const SoakOptions& options,
                        const fs::path& dir, Totals& totals) {
  EpisodeResult result = PlayEpisode(script, mode, dir);
  for (int again = 0; again < 2 && !result.failure && result.slowest_ms > options.key_ms; ++again) {
    ++totals.slow_reruns;
    const EpisodeResult rerun = PlayEpisode(script, mode, dir);
    if (rerun.failure || rerun.slowest_ms <= options.key_ms) return rerun;
    result = rerun;
  }
  if (!result.failure && result.slowest_ms > options.key_ms)
    result.failure = "key " + std::to_string(result.slowest_event) + " took " +
                     std::to_string(result.slowest_ms) + " ms, three times over";
  return result;
}

void Count(const EpisodeResult& result, Totals& totals) {
  totals.keys += static_cast<long>(result.played);
  ++totals.episodes;
  totals.slowest_ms = std::max(totals.slowest_ms, result.slowest_ms);
  for (const auto& [screen, keys] : result.keys_by_screen) totals.keys_by_screen[screen] += keys;
}

void ReportFailure(const std::string& heading, const EpisodeResult& result, int mode,
                   const std::string& script, const fs::path& keys_file) {
  std::ofstream(keys_file, std::ios::binary)
      << "# " << heading << ": " << *result.failure << " (at key " << result.played << ")\n"
      << script << '\n';
  std::cout << "soak: FAIL " << heading << ": " << *result.failure << " (at key " << result.played
            << ")\n  keys: " << keys_file.string() << '\n'
            << ReplayCommands(mode, keys_file);
}

void PrintTotals(const Totals& totals, const SoakOptions& options) {
  std::cout << "soak: " << totals.keys << " keys in " << totals.episodes << " episodes, seed "
            << options.seed << ", " << totals.failures << " failures, " << totals.slow_reruns
            << " slow episodes played again, slowest key " << totals.slowest_ms << " ms\n"
            << "soak: keys by screen:";
  for (const auto& [screen, keys] : totals.keys_by_screen)
    std::cout << ' ' << screen << '=' << keys;
  std::cout << '\n';
}

// The working directory of every episode: a fresh one, and a printer that is a file in it.
// In memory where the system has such a directory: a library save syncs its file to the disk,
// and on a shared machine one sync can take longer than a key may, no fault of the program's.
fs::path EnterScratchDirectory() {
  std::error_code error;
  const fs::path base =
      fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "zav_soak_XXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  fs::current_path(dir);
  ::setenv("ZAVTRIG_PRINTER", (dir / "printer.txt").c_str(), 1);
  return dir;
}

std::string EpisodeHeading(const SoakOptions& options, long episode, int mode) {
  return "seed " + std::to_string(options.seed) + " episode " + std::to_string(episode) + " mode " +
         std::to_string(mode);
}

int Soak(const SoakOptions& options, const fs::path& dir) {
  std::map<int, std::vector<MenuTarget>> targets;
  for (const int mode : options.modes) targets[mode] = MenuTargets(mode);
  Totals totals;
  for (long episode = 0; totals.keys < options.keys; ++episode) {
    const int mode = options.modes[static_cast<std::size_t>(episode) % options.modes.size()];
    std::mt19937 random(options.seed * 1000003u + static_cast<unsigned>(episode) * 31u +
                        static_cast<unsigned>(mode));
    const std::string script = EpisodeScript(random, targets[mode], options.episode_keys);
    const std::string heading = EpisodeHeading(options, episode, mode);
    const fs::path keys_file = options.out / ("soak-" + std::to_string(options.seed) + "-" +
                                              std::to_string(episode) + ".keys");
    std::ofstream(options.out / "current.keys", std::ios::binary) << script << '\n';
    SetDeathNote("soak: died in " + heading +
                 "\n  keys: " + (options.out / "current.keys").string() + "\n" +
                 ReplayCommands(mode, options.out / "current.keys"));
    const EpisodeResult result = PlayTimed(script, mode, options, dir, totals);
    Count(result, totals);
    if (result.failure) {
      ++totals.failures;
      ReportFailure(heading, result, mode, script, keys_file);
    }
  }
  fs::remove(options.out / "current.keys");
  PrintTotals(totals, options);
  return totals.failures == 0 ? 0 : 1;
}

int Replay(const SoakOptions& options, const fs::path& dir) {
  std::ifstream in(*options.replay, std::ios::binary);
  const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  SetDeathNote("soak: died replaying " + options.replay->string() + "\n");
  const EpisodeResult result = PlayEpisode(script, options.modes.front(), dir);
  std::cout << "soak: replayed " << result.played << " keys, slowest key " << result.slowest_ms
            << " ms (key " << result.slowest_event << "): " << result.failure.value_or("no failure")
            << '\n';
  return result.failure ? 1 : 0;
}

}  // namespace
}  // namespace zav::soak

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  try {
    zav::soak::SoakOptions options = zav::soak::ParseOptions(argc, argv);
    if (options.replay) options.replay = fs::absolute(*options.replay);
    fs::create_directories(options.out);
    options.out = fs::absolute(options.out);
    const fs::path dir = zav::soak::EnterScratchDirectory();
    zav::soak::StartWatchdog(options.hang_ms);
    const int status =
        options.replay ? zav::soak::Replay(options, dir) : zav::soak::Soak(options, dir);
    fs::current_path(options.out);
    fs::remove_all(dir);
    return status;
  } catch (const std::exception& error) {
    std::cerr << "zavtrig_soak: " << error.what() << '\n';
    return 2;
  }
}
