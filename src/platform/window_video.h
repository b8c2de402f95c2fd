#pragma once
// The window itself: opens it on the window system, puts the frame on it scaled to the 4:3
// picture with sharp pixels, and draws it again when the window is uncovered or resized.

#include <memory>

#include "platform/png_writer.h"
#include "platform/window_frame.h"
#include "platform/window_geometry.h"

namespace zav {

class WindowVideo {
 public:
  // size 0 x 0: the default size for the screen. Throws WindowUnavailable.
  explicit WindowVideo(WindowSize size);
  ~WindowVideo();
  WindowVideo(const WindowVideo&) = delete;
  WindowVideo& operator=(const WindowVideo&) = delete;

  // The picture to show; Show puts it on the window after it was filled.
  WindowFrame& Frame() { return frame_; }
  void Show();
  void Redraw();
  // The picture's place in window coordinates, which is what pointer positions are given in.
  PictureRect PictureInWindow() const;
  RgbImage ReadBack();
  void SetPointerVisible(bool visible);

 private:
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  WindowFrame frame_;
};

}  // namespace zav
