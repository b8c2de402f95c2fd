#pragma once
// The command line: which front end, what the adapter offers, and the scripted-run outputs.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zav {

enum class FrontEndChoice {
  kAutomatic,  // the window when a graphical display is available, else the terminal
  kWindow,
  kTerminal,
};

struct Options {
  FrontEndChoice front = FrontEndChoice::kAutomatic;
  std::vector<int> modes;  // empty: every mode
  bool mono = false;
  std::optional<std::string> script;  // "-" is standard input
  bool colours = false;
  std::optional<std::string> png;
  std::optional<std::string> screenshot;  // the picture as the window shows it, at 4:3
  bool millimetres = false;               // start in millimetres
  bool decimal_degrees = false;           // start in decimal degrees
  bool terminal_graphics = true;          // the terminal may show the graphics mode as braille dots
  bool version = false;
  bool help = false;
};

// The settings ZAVTRIG_UNITS ("mm" or "in") and ZAVTRIG_ANGLES ("decimal" or "dms"), given
// as their values (null: not set), under the command line's --mm and --decimal-degrees.
// Throws OptionError for a value it does not know.
void ApplyModeSettings(Options& options, const char* units, const char* angles);

// The setting ZAVTRIG_TERMINAL_GRAPHICS: "off" keeps the terminal to its text screens, "on"
// (as unset) lets it show the sketches where it can. Throws OptionError for another value.
void ApplyTerminalGraphicsSetting(Options& options, const char* value);

class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Long options, "--name value" or "--name=value", and unambiguous abbreviations of the names.
// Throws OptionError with a one-line message.
Options ParseOptions(const std::vector<std::string>& arguments);

// "9,8" or "9 8": each one of the adapter's modes.
std::vector<int> ParseModeList(const std::string& text);

std::string UsageText();

inline constexpr const char* kVersionText = "zavtrig " ZAV_VERSION;  // the project's version

}  // namespace zav
