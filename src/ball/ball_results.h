#pragma once
// The solve of a ball problem and what it shows: the parts in the form's columns, the balls or
// corners found, the taper per foot, or the failure line.

#include "ball/ball_session.h"
#include "main/action.h"

namespace zav {

struct App;

// Where the prompt goes after the outcome, and how to show the outcome again when the unit or
// angle mode is switched.
struct BallShown {
  int prompt_row = 0;
  Action redisplay;
};

// Solves problem 1 to 4 over the session's parts, keeps what the solve found and shows it.
BallShown SolveBallProblem(App& app, BallSession& session, int problem);

}  // namespace zav
