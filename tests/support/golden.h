#pragma once
// Compares a screen dump with tests/golden/<name>.txt; UPDATE_GOLDEN=1 rewrites the file from
// what the screen shows now, for review like any other change.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zav::testing_support {

inline void ExpectGolden(const std::string& name, const std::string& shown) {
  const std::filesystem::path golden =
      std::filesystem::path(ZAV_SOURCE_DIR) / "tests" / "golden" / (name + ".txt");
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary) << shown;
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden << " missing; run with UPDATE_GOLDEN=1";
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(shown, expected) << golden << " (UPDATE_GOLDEN=1 rewrites it); shown:\n" << shown;
}

}  // namespace zav::testing_support
