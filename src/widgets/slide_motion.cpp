/*
 * Works out a panel's shown width as a pure function of the time since its slide began. A cubic
 * ease-out makes the motion fast at first and gentle at the end. The duration is scaled to the
 * distance still left, so a reversed slide only covers what it must.
 */
#include "widgets/slide_motion.h"

#include <algorithm>
#include <cmath>

namespace zelvar {
namespace {

int TargetOf(const SlideMotion& motion, bool opening) { return opening ? motion.width : 0; }

// The time the slide from `startWidth` takes: in proportion to the distance left.
int DurationFrom(const SlideMotion& motion, int startWidth, bool opening) {
  // A panel with no open width has nothing to slide, and returning 0 also keeps the division below
  // from dividing by zero.
  if (motion.width <= 0) return 0;
  const int distance = std::abs(TargetOf(motion, opening) - startWidth);
  // For example, width 200, durationMs 150 and opening from 100 gives a distance of 100 and a
  // duration of 75 ms.
  return static_cast<int>(std::lround(static_cast<double>(motion.durationMs) * distance / motion.width));
}

}  // namespace

int SlideWidthAt(const SlideMotion& motion, int startWidth, bool opening, int elapsedMs) {
  const int target = TargetOf(motion, opening);
  const int duration = DurationFrom(motion, startWidth, opening);
  if (duration <= 0 || elapsedMs >= duration) return target;
  // A negative elapsed time counts as the start.
  const double progress = std::max(0, elapsedMs) / static_cast<double>(duration);
  // At progress 0.5 the panel has covered 0.875 of its way.
  const double eased = 1.0 - std::pow(1.0 - progress, 3.0);
  return startWidth + static_cast<int>(std::lround((target - startWidth) * eased));
}

bool SlideFinished(const SlideMotion& motion, int startWidth, bool opening, int elapsedMs) {
  return elapsedMs >= DurationFrom(motion, startWidth, opening);
}

}  // namespace zelvar
