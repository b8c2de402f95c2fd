// The command line of the binary: usage errors exit 2 with one line on standard error; scripted
// runs print the 25 rows and write what was asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/png_reader.h"
#include "run_program.h"

namespace zav {
namespace {

using testing_support::RunResult;
using testing_support::RunZavtrig;
using testing_support::TempFile;

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

void ExpectUsageError(const RunResult& run, const std::string& message_part) {
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Lines(run.err), 1u) << run.err;
  EXPECT_TRUE(run.err.starts_with("zavtrig: ")) << run.err;
  EXPECT_NE(run.err.find(message_part), std::string::npos) << run.err;
}

struct BadCommandLine {
  std::vector<std::string> arguments;
  std::string message_part;
};

class CommandLineErrors : public testing::TestWithParam<BadCommandLine> {};

TEST_P(CommandLineErrors, ExitTwoWithOneLine) {
  ExpectUsageError(RunZavtrig(GetParam().arguments), GetParam().message_part);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(BadCommandLine{{"--modes", "9,5", "--script", "/dev/null"}, "'5'"},
                    BadCommandLine{{"--modes=9,x"}, "'x'"},
                    BadCommandLine{{"--modes", ","}, "at least one"},
                    BadCommandLine{{"--modes"}, "needs a value"},
                    BadCommandLine{{"--frobnicate"}, "unknown option '--frobnicate'"},
                    BadCommandLine{{"--mono=yes"}, "takes no value"},
                    BadCommandLine{{"stray"}, "unexpected argument 'stray'"},
                    BadCommandLine{{"--png", "x.png"}, "--png needs --script"},
                    BadCommandLine{{"--window", "--terminal"}, "exclude each other"},
                    BadCommandLine{{"--script", "/nonexistent/run.keys"}, "/nonexistent/run.keys"},
                    BadCommandLine{{"--script", ZAV_SOURCE_DIR}, "cannot read script"}));

TEST(CommandLine, AnUnknownModeSettingIsNamed) {
  const RunResult run =
      RunZavtrig({"--script", "/dev/null"}, "", {.environment = {"ZAVTRIG_UNITS=cm"}});
  ExpectUsageError(run, "ZAVTRIG_UNITS must be mm or in, not 'cm'");
  const RunResult graphics =
      RunZavtrig({"--script", "/dev/null"}, "", {.environment = {"ZAVTRIG_TERMINAL_GRAPHICS=no"}});
  ExpectUsageError(graphics, "ZAVTRIG_TERMINAL_GRAPHICS must be off or on, not 'no'");
}

TEST(CommandLine, ScriptErrorNamesItsLine) {
  const auto script = TempFile("bad.keys");
  std::ofstream(script) << "# setup\n12<Enter>\n<Entr>\n";
  const RunResult run = RunZavtrig({"--script", script.string()});
  ExpectUsageError(run, "zavtrig: script line 3: unknown key name \"<Entr>\"");
  std::filesystem::remove(script);
}

TEST(CommandLine, EmptyScriptPrintsTheScreen) {
  const RunResult run = RunZavtrig({"--script", "/dev/null"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out), 25u);
  EXPECT_EQ(run.err, "");
}

TEST(CommandLine, ScriptFromStandardInputWithColours) {
  const RunResult run = RunZavtrig({"--script=-", "--colours", "--modes", "0 9"}, "abc<Enter>");
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Lines(run.out), 50u);
  const std::string last = run.out.substr(run.out.size() - 81);
  EXPECT_EQ(last.find_first_not_of("0123456789ABCDEF"), 80u) << last;
}

TEST(CommandLine, PngOfTheFinalScreen) {
  const auto picture = TempFile("final.png");
  const RunResult run = RunZavtrig({"--script", "/dev/null", "--png", picture.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const RgbImage image = ReadPng(picture.string());
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 350);
  std::filesystem::remove(picture);
}

// The screenshot is the device picture at 4:3: each of its rows the nearest device row, as the
// window shows it.
TEST(CommandLine, ScreenshotAtFourByThree) {
  struct Case {
    const char* modes;
    int width, height, device_height;
  };
  for (const Case c : {Case{"9", 640, 480, 350}, Case{"8", 640, 480, 200}}) {
    const auto device = TempFile("device.png");
    const auto shot = TempFile("shot.png");
    const RunResult run = RunZavtrig({"--modes", c.modes, "--script", "/dev/null", "--png",
                                      device.string(), "--screenshot", shot.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const RgbImage pixels = ReadPng(device.string());
    const RgbImage picture = ReadPng(shot.string());
    ASSERT_EQ(picture.width, c.width);
    ASSERT_EQ(picture.height, c.height);
    ASSERT_EQ(pixels.height, c.device_height);
    for (int y = 0; y < c.height; ++y) {
      const int source = (2 * y + 1) * c.device_height / (2 * c.height);
      ASSERT_TRUE(std::equal(picture.pixels.begin() + y * c.width,
                             picture.pixels.begin() + (y + 1) * c.width,
                             pixels.pixels.begin() + source * c.width))
          << "row " << y << " of mode " << c.modes;
    }
    std::filesystem::remove(device);
    std::filesystem::remove(shot);
  }
}

TEST(CommandLine, OutputThatCannotBeWrittenFails) {
  for (const char* arguments : {"--help", "--version", "--script /dev/null"}) {
    std::FILE* shell = popen(
        (std::string(ZAV_BINARY) + " " + arguments + " >/dev/full 2>&1; echo $?").c_str(), "r");
    ASSERT_NE(shell, nullptr);
    char status[16] = {};
    ASSERT_NE(std::fgets(status, sizeof status, shell), nullptr);
    pclose(shell);
    EXPECT_STREQ(status, "1\n") << arguments;
  }
}

TEST(CommandLine, UnwritablePngFails) {
  const RunResult run = RunZavtrig({"--script", "/dev/null", "--png", "/nonexistent/x.png"});
  EXPECT_NE(run.status, 0);
  EXPECT_EQ(Lines(run.err), 1u) << run.err;
}

TEST(CommandLine, HelpAndVersion) {
  const RunResult help = RunZavtrig({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option :
       {"--window", "--terminal", "--modes", "--mono", "--script", "--colours", "--png",
        "--screenshot", "--mm", "--decimal-degrees", "--version", "--help"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const RunResult version = RunZavtrig({"--vers"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zavtrig 0.1.0\n");
}

// The program maps no window system library until it opens a window.
TEST(WindowModule, TheProgramDoesNotLinkTheWindowLibraries) {
  std::FILE* ldd = popen(("ldd " + std::string(ZAV_BINARY)).c_str(), "r");
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, ldd)) > 0;)
    libraries.append(buffer, got);
  EXPECT_EQ(pclose(ldd), 0);
  EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("SDL"), std::string::npos) << libraries;
}

TEST(WindowModule, AWindowWithoutItsModuleSaysWhyInOneLine) {
  const auto dir = TempFile("lone_program");
  std::filesystem::create_directories(dir);
  const auto program = dir / "zavtrig";
  std::filesystem::copy_file(ZAV_BINARY, program,
                             std::filesystem::copy_options::overwrite_existing);
  const RunResult run =
      RunZavtrig({"--window"}, "", {.environment = {"DISPLAY=:99"}, .program = program});
  ExpectUsageError(run, "the window module cannot be loaded: zavtrig-window.so not found");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zav
