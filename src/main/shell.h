#pragma once
// The program proper: start-up, the main menu and everything reached from it. Returns when the
// program ends; a front end whose input ends throws InputExhausted out of it.

#include "main/app.h"

namespace zav {

void RunProgram(App& app);

// The function screens, each described by its own folder; RunProgram registers them.
void RegisterFunctionScreens(App& app);

}  // namespace zav
