#pragma once
// A command of the shell or a screen: it takes the application context and nothing else.

#include <functional>

namespace zav {

struct App;
using Action = std::function<void(App&)>;

}  // namespace zav
