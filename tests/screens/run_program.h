#pragma once
// Runs the built zavtrig binary with arguments and optional standard input, capturing its
// output, for the screen and command-line tests.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zav::testing_support {

struct RunResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

inline std::string ReadWhole(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, got);
  std::fclose(file);
  return text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where and with what settings the child runs: a working directory (empty: this one) and
// "NAME=value" environment settings added to this process's environment.
struct RunPlace {
  std::filesystem::path working_dir;
  std::vector<std::string> environment;
  std::filesystem::path program;           // empty: the built zavtrig
  rlim_t file_size_limit = RLIM_INFINITY;  // the largest file the child may write
};

// In the child between fork and exec: a failure here ends the child with status 126.
inline void EnterPlace(const RunPlace& place) {
  if (!place.working_dir.empty() && chdir(place.working_dir.c_str()) != 0) _exit(126);
  if (place.file_size_limit != RLIM_INFINITY) {
    // The signal's default action, as a shell gives it, whatever this process does with it.
    signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{place.file_size_limit, place.file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  for (const std::string& setting : place.environment) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos ||
        setenv(setting.substr(0, equals).c_str(), setting.c_str() + equals + 1, 1) != 0)
      _exit(126);
  }
}

// Temporary files rather than pipes, so that neither output can fill up and stall the child.
inline RunResult RunZavtrig(const std::vector<std::string>& arguments,
                            const std::string& input = "", const RunPlace& place = {}) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  std::rewind(in);
  std::vector<std::string> words{place.program.empty() ? ZAV_BINARY : place.program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(in), 0);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    EnterPlace(place);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int wait_status = 0;
  waitpid(child, &wait_status, 0);
  std::fclose(in);
  RunResult result;
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  result.out = ReadWhole(out);
  result.err = ReadWhole(err);
  return result;
}

// A path in the temporary directory, unique per test process.
inline std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("zav_" + std::to_string(getpid()) + "_" + name);
}

}  // namespace zav::testing_support
