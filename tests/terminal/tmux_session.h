#pragma once
// A program run in a tmux pane of its own tmux server, for tests that need a real terminal
// between the program and the test: keys go in as the bytes a terminal sends, and the screen
// comes back as tmux's terminal emulation shows it.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zav::testing_support {

inline bool TmuxAvailable() {
  return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// Single quotes for sh, so that any text passes as one word.
inline std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TmuxSession {
 public:
  using Screen = std::vector<std::string>;

  // Runs program (a shell command line) in a pane of columns x rows, between two snapshots of
  // the pane's terminal modes; its exit status goes to a file.
  TmuxSession(const std::string& program, int columns, int rows) {
    static int sessions = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zav_tmux_" + std::to_string(getpid()) + "_" + std::to_string(++sessions));
    std::filesystem::create_directories(dir_);
    const std::string d = dir_.string();
    const std::string script = "stty -g > " + d + "/modes_before; " + program + "; echo $? > " + d +
                               "/status.tmp; stty -g > " + d + "/modes_after; mv " + d +
                               "/status.tmp " + d + "/status; exec sleep 600";
    Tmux("-f /dev/null new-session -d -s zav -x " + std::to_string(columns) + " -y " +
         std::to_string(rows) + " " + ShellQuoted("sh -c " + ShellQuoted(script)));
  }

  ~TmuxSession() {
    Tmux("kill-server");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Bytes exactly as a terminal would send them for keys typed.
  void Send(std::string_view bytes) {
    std::string hex;
    char byte_text[4];
    for (unsigned char byte : bytes) {
      std::snprintf(byte_text, sizeof byte_text, " %02x", byte);
      hex += byte_text;
    }
    Tmux("send-keys -t zav -H" + hex);
  }

  void Resize(int columns, int rows) {
    Tmux("resize-window -t zav -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }

  // The pane's rows as text, trailing blanks removed; with_styles adds the SGR sequences.
  Screen Capture(bool with_styles = false) {
    std::istringstream lines(
        Tmux(std::string("capture-pane -p") + (with_styles ? " -e" : "") + " -t zav"));
    Screen screen;
    for (std::string line; std::getline(lines, line);) screen.push_back(line);
    return screen;
  }

  // A tmux format about the pane, e.g. "#{alternate_on}".
  std::string Format(const std::string& format) {
    std::string value = Tmux("display-message -p -t zav " + ShellQuoted(format));
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  // Polls the screen until done(screen) holds; false after timeout_ms.
  bool WaitFor(const std::function<bool(const Screen&)>& done, int timeout_ms = 5000) {
    for (int waited = 0; waited < timeout_ms; waited += 20) {
      if (done(Capture())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  bool WaitForText(const std::string& text, int timeout_ms = 5000) {
    return WaitFor(
        [&text](const Screen& screen) {
          for (const std::string& line : screen)
            if (line.find(text) != std::string::npos) return true;
          return false;
        },
        timeout_ms);
  }

  // The program's exit status as the shell saw it (128 + n for signal n); -1 while it runs.
  int ExitStatus(int timeout_ms = 5000) {
    for (int waited = 0; waited < timeout_ms; waited += 20) {
      if (std::filesystem::exists(dir_ / "status")) return std::stoi(ReadText(dir_ / "status"));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  std::string ModesBefore() const { return ReadText(dir_ / "modes_before"); }
  std::string ModesAfter() const { return ReadText(dir_ / "modes_after"); }

 private:
  std::string Tmux(const std::string& arguments) {
    const std::string command = "tmux -S " + (dir_ / "socket").string() + " " + arguments + " 2>&1";
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
      pclose(pipe);
    }
    return output;
  }

  std::filesystem::path dir_;
};

}  // namespace zav::testing_support
