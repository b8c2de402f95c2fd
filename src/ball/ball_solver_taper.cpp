// Problems 1 and 2: balls resting on the flanks of a taper with no face to measure from.

#include <cmath>

#include "ball/ball_solver.h"

namespace zav {
namespace {

using P1 = TaperBallsPart;
using P2 = TopToTopPart;

// The sharp-corner triangle: a flank rises H over half the difference of the corners, so the
// half angle, the height and either corner each follow from the other three.
std::optional<BallMessage> CompleteTaper(TaperBallsParts& parts) {
  const bool angle_given = parts.Known(P1::kAngle);
  if (!angle_given &&
      !(parts.Known(P1::kHeight) && parts.Known(P1::kUpperSc) && parts.Known(P1::kLowerSc))) {
    return BallMessage::kAngleNeedsCornersAndHeight;
  }
  const double upper = parts.Value(P1::kUpperSc);
  const double lower = parts.Value(P1::kLowerSc);
  const double height = parts.Value(P1::kHeight);
  if (!angle_given) {
    if (height == 0) return BallMessage::kHeightNotPositive;
    parts.Compute(P1::kAngle, 2 * std::atan((upper - lower) / (2 * height)));
  }
  const double slope = std::tan(parts.Value(P1::kAngle) / 2);
  if (parts.Known(P1::kUpperSc) && parts.Known(P1::kLowerSc) && !parts.Known(P1::kHeight)) {
    if (parts.Value(P1::kAngle) == 0) return BallMessage::kAngleNotPositive;
    parts.Compute(P1::kHeight, (upper - lower) / (2 * slope));
  } else if (parts.Known(P1::kUpperSc) && parts.Known(P1::kHeight) && !parts.Known(P1::kLowerSc)) {
    parts.Compute(P1::kLowerSc, upper - 2 * slope * height);
  } else if (parts.Known(P1::kLowerSc) && parts.Known(P1::kHeight) && !parts.Known(P1::kUpperSc)) {
    parts.Compute(P1::kUpperSc, 2 * slope * height + lower);
  }
  return std::nullopt;
}

// Two balls and their top-to-top length fix the taper, as do the angle and any two of them.
std::optional<BallMessage> TopToTopEmptiness(const TopToTopParts& p) {
  int absent = 0;
  for (const BallPart& each : p.part) absent += each.Known() ? 0 : 1;
  if (!p.Known(P2::kAngle) && !p.Known(P2::kLength)) return BallMessage::kRequireAngleAndLength;
  if (absent >= 2) return BallMessage::kRequireThreeParts;
  if (p.Known(P2::kLargeBall) && p.Known(P2::kSmallBall) &&
      p.Value(P2::kSmallBall) > p.Value(P2::kLargeBall)) {
    return BallMessage::kSmallBallOverLarge;
  }
  return std::nullopt;
}

// A ball of diameter D sits with its centre D/(2·sin(A/2)) from the apex, so the tops of two
// balls lie (D − d)/(2·sin(A/2)) + (D − d)/2 apart: the sine of the half angle from the length.
std::optional<BallMessage> TopToTopAngle(TopToTopParts& p) {
  const double difference = p.Value(P2::kLargeBall) - p.Value(P2::kSmallBall);
  const double rise = std::abs(p.Value(P2::kLength) - difference / 2);
  if (rise == 0) return BallMessage::kLengthOrBallsInvalid;
  const double sine = difference / (2 * rise);
  if (std::abs(sine) >= 1) return BallMessage::kTopToTopAngleOver180;
  p.Compute(P2::kAngle, 2 * std::atan(sine / std::sqrt(1 - sine * sine)));
  return std::nullopt;
}

// The same relation solved for the length or for either ball.
std::optional<BallMessage> CompleteTopToTop(TopToTopParts& p) {
  if (p.Value(P2::kAngle) == 0) return BallMessage::kAngleNotPositive;
  const double s = std::sin(p.Value(P2::kAngle) / 2);
  const double large = p.Value(P2::kLargeBall);
  const double small = p.Value(P2::kSmallBall);
  const double length = p.Value(P2::kLength);
  if (p.Known(P2::kLargeBall) && p.Known(P2::kSmallBall)) {
    // With all four typed the length is found again from the other three, and shown so.
    p.Compute(P2::kLength, (large - small) / (2 * s) + (large - small) / 2);
  } else if (p.Known(P2::kLargeBall)) {
    p.Compute(P2::kSmallBall, 2 * ((s + 1) * large / 2 - s * length) / (s + 1));
  } else {
    p.Compute(P2::kLargeBall, 2 * ((s + 1) * small / 2 + s * length) / (s + 1));
  }
  return std::nullopt;
}

}  // namespace

TaperBallsResult TaperBallsSolve(TaperBallsParts parts) {
  TaperBallsResult result{parts, std::nullopt, true};
  TaperBallsParts& p = result.parts;
  result.failure = CompleteTaper(p);
  if (result.failure) return result;
  // A ball touching the flank exactly at a sharp corner: the corner diameter is the chord of
  // the ball square to the axis through its contact points, D·cos(A/2).
  const double cosine = std::cos(p.Value(P1::kAngle) / 2);
  if (p.Known(P1::kUpperSc)) p.Compute(P1::kLargeBall, p.Value(P1::kUpperSc) / cosine);
  if (p.Known(P1::kLowerSc)) p.Compute(P1::kSmallBall, p.Value(P1::kLowerSc) / cosine);
  if (p.Known(P1::kUpperSc) && p.Known(P1::kLowerSc) &&
      p.Value(P1::kLowerSc) >= p.Value(P1::kUpperSc)) {
    result.failure = BallMessage::kLowerOverUpper;
  }
  RefuseInfiniteParts(result, BallMessage::kLengthOrBallsInvalid);
  return result;
}

TopToTopResult TopToTopSolve(TopToTopParts parts) {
  TopToTopResult result{parts, std::nullopt, false};
  TopToTopParts& p = result.parts;
  result.failure = TopToTopEmptiness(p);
  p.MarkAbsentComputed();
  if (result.failure) return result;
  result.shown = true;
  result.failure = p.Known(P2::kAngle) ? CompleteTopToTop(p) : TopToTopAngle(p);
  RefuseInfiniteParts(result, BallMessage::kLengthOrBallsInvalid);
  return result;
}

}  // namespace zav
