#pragma once
// F5: the calculator in the lower rows over whatever screen is showing, given back as it was
// afterwards, a half-typed field included. Nothing on the calculator screens themselves.

namespace zav {

struct App;

void CalculatorPopup(App& app);

}  // namespace zav
