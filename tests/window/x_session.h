#pragma once
// A private X server for the real-window test: Xvfb on a display number it picks itself,
// programs run on it with a clean environment, and window screenshots read from xwd's output.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_writer.h"

extern char** environ;

namespace zav {

// The environment of this process for a program on `display`, without what would send SDL
// elsewhere (the offscreen driver the other tests choose, another display).
inline std::vector<std::string> DisplayEnvironment(const std::string& display) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name.rfind("SDL_", 0) != 0)
      env.push_back(text);
  }
  if (!display.empty()) env.push_back("DISPLAY=" + display);
  return env;
}

class ChildProcess {
 public:
  // stdin comes from /dev/null; stdout goes to a pipe when capture is set, and fd 3 of the
  // child is the write end of extra_pipe when one is given.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               bool capture, int extra_pipe = -1) {
    int out[2] = {-1, -1};
    if (capture && pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (capture) posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (extra_pipe >= 0) posix_spawn_file_actions_adddup2(&actions, extra_pipe, 3);
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (capture) {
      close(out[1]);
      out_ = out[0];
    }
    if (failed) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
  }
  ~ChildProcess() {
    if (out_ >= 0) close(out_);
    if (!exit_status_) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }

  std::string ReadAll() {
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = read(out_, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(got));
    return text;
  }

  // The exit status once the process has ended within the time given.
  std::optional<int> WaitExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!exit_status_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_)
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      else if (std::chrono::steady_clock::now() > end)
        break;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exit_status_;
  }

 private:
  static std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::optional<int> exit_status_;
};

// Runs a program to its end and returns what it wrote on standard output.
inline std::string RunCapture(const std::vector<std::string>& argv,
                              const std::vector<std::string>& env) {
  ChildProcess child(argv, env, true);
  std::string out = child.ReadAll();
  child.WaitExit(std::chrono::seconds(30));
  return out;
}

inline bool OnPath(const std::string& program) {
  return RunCapture({"sh", "-c", "command -v " + program}, DisplayEnvironment("")).size() > 0;
}

// Xvfb with one 1920 x 1080 screen; Display() is ":N".
class VirtualX {
 public:
  VirtualX() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                             "1920x1080x24", "-nolisten", "tcp"},
                    DisplayEnvironment(""), false, fds[1]);
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    std::string number;
    char ch = 0;
    while (poll(&ready, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
  }
  const std::string& Display() const { return display_; }

 private:
  std::optional<ChildProcess> server_;
  std::string display_;
};

inline std::uint32_t BigEndian32(const std::string& data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
  return value;
}

// A 32-bit TrueColor window dump of xwd: a header of big-endian words, the window name, the
// colour map, then the pixels in the byte order the header gives.
inline RgbImage ParseXwd(const std::string& data) {
  if (data.size() < 100) throw std::runtime_error("xwd gave no image");
  const auto field = [&data](int index) {
    return BigEndian32(data, 4u * static_cast<unsigned>(index));
  };
  const std::uint32_t header_size = field(0), width = field(4), height = field(5);
  const std::uint32_t byte_order = field(7), bits_per_pixel = field(11), bytes_per_line = field(12);
  const std::uint32_t colours = field(19);
  if (bits_per_pixel != 32 || field(14) != 0xFF0000 || field(16) != 0xFF)
    throw std::runtime_error("xwd image is not 32-bit 0xRRGGBB");
  const std::size_t start = header_size + 12u * colours;
  if (data.size() < start + std::size_t{bytes_per_line} * height)
    throw std::runtime_error("xwd image is cut short");
  RgbImage image{static_cast<int>(width), static_cast<int>(height), {}};
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + y * bytes_per_line + 4u * x;
      const auto byte = [&data, at](std::size_t i) {
        return static_cast<std::uint8_t>(data[at + i]);
      };
      image.pixels.push_back(byte_order == 0 ? Rgb{byte(2), byte(1), byte(0)}
                                             : Rgb{byte(1), byte(2), byte(3)});
    }
  return image;
}

}  // namespace zav
