#include "platform/window_video.h"

#include <SDL.h>

#include <string>

#include "platform/window_frontend.h"

namespace zav {
namespace {

constexpr WindowSize kMinimumWindow{320, 240};

[[noreturn]] void Fail(const std::string& what) {
  throw WindowUnavailable("cannot open the window: " + what + ": " + SDL_GetError());
}

// A calculator sits on a desktop beside other programs: keep the screen saver, the compositor
// and the usual meaning of Ctrl+C in the terminal that started it.
void SetDesktopHints() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

WindowSize ChooseSize(WindowSize asked) {
  if (asked.width > 0 && asked.height > 0) return asked;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return DefaultWindowSize({1280 + 16, 960 + 48});
  return DefaultWindowSize({usable.w, usable.h});
}

}  // namespace

struct WindowVideo::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  WindowSize texture_size;

  ~Sdl() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Clears to the bars' black and scales the frame into the 4:3 picture.
  void Render() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const PictureRect picture = FitPicture({width, height});
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (!texture) return;
    const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
  }

  void Upload(const WindowFrame& frame) {
    if (!texture || texture_size != WindowSize{frame.width, frame.height}) {
      if (texture) SDL_DestroyTexture(texture);
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  frame.width, frame.height);
      if (!texture) throw std::runtime_error(std::string("window texture: ") + SDL_GetError());
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
      texture_size = {frame.width, frame.height};
    }
    SDL_UpdateTexture(texture, nullptr, frame.pixels.data(),
                      frame.width * static_cast<int>(sizeof(std::uint32_t)));
  }
};

WindowVideo::WindowVideo(WindowSize size) : sdl_(nullptr) {
  SetDesktopHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (!GraphicalDisplayAvailable())
      throw WindowUnavailable("cannot open the window: no graphical display (neither DISPLAY "
                              "nor WAYLAND_DISPLAY is set)");
    Fail("the video system does not start");
  }
  sdl_ = std::make_unique<Sdl>();
  const WindowSize chosen = ChooseSize(size);
  sdl_->window = SDL_CreateWindow("ZAV Trig", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  chosen.width, chosen.height, SDL_WINDOW_RESIZABLE);
  if (!sdl_->window) Fail("no window");
  SDL_SetWindowMinimumSize(sdl_->window, kMinimumWindow.width, kMinimumWindow.height);
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
  if (!sdl_->renderer) Fail("no renderer");
  SDL_StartTextInput();
  Redraw();
}

WindowVideo::~WindowVideo() = default;

void WindowVideo::Show(const WindowFrame& frame) {
  sdl_->Upload(frame);
  Redraw();
}

void WindowVideo::Redraw() {
  sdl_->Render();
  SDL_RenderPresent(sdl_->renderer);
}

PictureRect WindowVideo::PictureInWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl_->window, &width, &height);
  return FitPicture({width, height});
}

RgbImage WindowVideo::ReadBack() const {
  sdl_->Render();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                           width * static_cast<int>(sizeof(std::uint32_t))) != 0)
    throw std::runtime_error(std::string("window read-back: ") + SDL_GetError());
  RgbImage image{width, height, {}};
  image.pixels.reserve(argb.size());
  for (std::uint32_t p : argb)
    image.pixels.push_back({static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                            static_cast<std::uint8_t>(p)});
  return image;
}

void WindowVideo::SetPointerVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace zav
