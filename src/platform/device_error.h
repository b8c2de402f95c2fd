#pragma once
// A device or run-time error raised to the program's global error trap, with the error number
// the trap reports (5 illegal function call, 6 overflow, 25 device fault, 27 out of paper, ...).

#include <stdexcept>
#include <string>

namespace zav {

class DeviceError : public std::runtime_error {
 public:
  DeviceError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace zav
