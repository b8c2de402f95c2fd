#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <stdexcept>
#include <string>

#include "../support/file_size_limit.h"
#include "../support/temp_dir.h"

namespace zav {
namespace {

using testing_support::FileSizeLimit;
using testing_support::TempDir;

// Lines of every length from 0 to 99 characters, numbered so that a dropped or doubled block
// shows: far more than one write block in all.
std::string LineOf(int n) {
  return std::to_string(n) + std::string(static_cast<std::size_t>(n % 100), 'x') + "\r\n";
}

void PutLines(FileTextWriter& file, int count) {
  for (int n = 0; n < count; ++n) file.Put(LineOf(n));
}

std::string Lines(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += LineOf(n);
  return text;
}

TEST(AtomicFile, TextPutPieceByPieceArrivesWholeUnderTheOldFilesPermissions) {
  TempDir dir;
  dir.Write("holes.nc", "old");
  ::chmod((dir / "holes.nc").c_str(), 0640);
  ASSERT_EQ(
      WriteFileAtomically(dir.Path(), "holes.nc", [](FileTextWriter& f) { PutLines(f, 20000); }),
      0);
  EXPECT_EQ(dir.Read("holes.nc"), Lines(20000));
  struct stat info {};
  ASSERT_EQ(::stat((dir / "holes.nc").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"holes.nc"});
}

// A disk that fills in a later block, and a writer that fails outright: either way the old file
// stands and no temporary file is left behind.
TEST(AtomicFile, AFailureAnywhereLeavesTheOldFileAlone) {
  TempDir dir;
  dir.Write("holes.csv", "old");
  int failure = 0;
  {
    const FileSizeLimit limit(200000);  // the text is about a megabyte
    failure =
        WriteFileAtomically(dir.Path(), "holes.csv", [](FileTextWriter& f) { PutLines(f, 20000); });
  }
  EXPECT_EQ(failure, EFBIG);
  EXPECT_EQ(dir.Read("holes.csv"), "old");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"holes.csv"});

  const auto throwing = [](FileTextWriter& f) {
    f.Put("half");
    throw std::runtime_error("writer failed");
  };
  EXPECT_THROW(WriteFileAtomically(dir.Path(), "holes.csv", throwing), std::runtime_error);
  EXPECT_EQ(dir.Read("holes.csv"), "old");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"holes.csv"});
}

TEST(AtomicFile, PlainFileNames) {
  const std::string longest(kLongestPlainFileName, 'a');
  struct Case {
    std::string name;
    bool plain;
  };
  const Case cases[] = {
      {"holes-4.csv", true},     {"holes-flange 7.nc", true},
      {"shop.frm", true},        {longest, true},
      {longest + "a", false},    {"", false},
      {"holes-../x.csv", false}, {"a/b", false},
      {"a\\b", false},           {"-rf", false},
      {"a\"b", false},           {"tab\there", false},
      {"del\x7f", false},        {"..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace zav
