#pragma once
// How far a sliding panel is out at a moment of its slide: fast at first, settling
// gently at its end.
namespace zelvar {

struct SlideMotion {
  int width = 0;          // how far the panel is out when fully open, in pixels
  int durationMs = 150;   // a whole slide, from closed to open or back
};

// The part of the panel that shows `elapsedMs` after a slide began from `startWidth`
// towards open (`opening`) or closed. A slide that began half way takes half the time.
int SlideWidthAt(const SlideMotion& motion, int startWidth, bool opening, int elapsedMs);

// Whether the slide that began at `startWidth` is over after `elapsedMs`.
bool SlideFinished(const SlideMotion& motion, int startWidth, bool opening, int elapsedMs);

}  // namespace zelvar
