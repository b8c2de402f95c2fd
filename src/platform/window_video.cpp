#include "platform/window_video.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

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

// A GL stack that rasterises on the CPU (no graphics card, a virtual X server) spends several
// times the CPU of plain scaling into the window's shared memory.
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (text.find(soft) != std::string_view::npos) return true;
  return false;
}

// The window's own pixels, when they are 32-bit 0x..RRGGBB words that frames copy into.
SDL_Surface* DirectSurface(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return nullptr;
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

}  // namespace

// Either a renderer scales a texture (a graphics card does it for nothing), or, where drawing
// happens on the CPU anyway, ScaleFrame writes straight into the window's surface.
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

  void ChooseBackend() {
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !RasterisesOnCpu(renderer))) return;
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (DirectSurface(window)) return;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Fail("no renderer");
  }

  void Upload(const WindowFrame& frame);
  void RenderTexture() const;
  SDL_Surface* RenderSurface(const WindowFrame& frame) const;
};

void WindowVideo::Sdl::Upload(const WindowFrame& frame) {
  if (!renderer) return;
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

void WindowVideo::Sdl::RenderTexture() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const PictureRect picture = FitPicture({width, height});
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  if (!texture) {
    SDL_RenderClear(renderer);
    return;
  }
  // Only the bars are cleared: a software renderer would fill the picture twice.
  const std::array<SDL_Rect, 4> bars{{
      {0, 0, picture.x, height},
      {picture.x + picture.width, 0, width - picture.x - picture.width, height},
      {0, 0, width, picture.y},
      {0, picture.y + picture.height, width, height - picture.y - picture.height},
  }};
  SDL_RenderFillRects(renderer, bars.data(), static_cast<int>(bars.size()));
  const SDL_Rect target{picture.x, picture.y, picture.width, picture.height};
  SDL_RenderCopy(renderer, texture, nullptr, &target);
}

// The surface is fetched every time: a resize replaces it.
SDL_Surface* WindowVideo::Sdl::RenderSurface(const WindowFrame& frame) const {
  SDL_Surface* surface = DirectSurface(window);
  if (!surface) throw std::runtime_error(std::string("window surface: ") + SDL_GetError());
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const int pitch = surface->pitch / static_cast<int>(sizeof(std::uint32_t));
  if (frame.pixels.empty())
    std::fill_n(pixels, pitch * surface->h, 0xFF000000u);
  else
    ScaleFrame(frame, pixels, surface->w, surface->h, pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return surface;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Only the window systems the environment names, unless the user chose a driver (tests and
// screenshots choose SDL's offscreen one): SDL would otherwise fall back to drivers that show
// nothing, and the program would run where nobody sees it.
void StartVideo() {
  if (!GraphicalDisplayAvailable())
    throw WindowUnavailable(
        "cannot open the window: no graphical display (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set)");
#if !defined(_WIN32) && !defined(__APPLE__)
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    std::string drivers = EnvironmentValue("DISPLAY").empty() ? "" : "x11";
    if (!EnvironmentValue("WAYLAND_DISPLAY").empty())
      drivers += drivers.empty() ? "wayland" : ",wayland";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  const std::string display = EnvironmentValue("DISPLAY");
  Fail(display.empty() ? "the video system does not start"
                       : "display " + display + " does not answer");
}

WindowVideo::WindowVideo(WindowSize size) {
  SetDesktopHints();
  StartVideo();
  sdl_ = std::make_unique<Sdl>();
  const WindowSize chosen = ChooseSize(size);
  sdl_->window = SDL_CreateWindow("ZAV Trig", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  chosen.width, chosen.height, SDL_WINDOW_RESIZABLE);
  if (!sdl_->window) Fail("no window");
  SDL_SetWindowMinimumSize(sdl_->window, kMinimumWindow.width, kMinimumWindow.height);
  sdl_->ChooseBackend();
  SDL_StartTextInput();
  Redraw();
}

WindowVideo::~WindowVideo() = default;

void WindowVideo::Show() {
  sdl_->Upload(frame_);
  Redraw();
}

void WindowVideo::Redraw() {
  if (!sdl_->renderer) {
    sdl_->RenderSurface(frame_);
    SDL_UpdateWindowSurface(sdl_->window);
    return;
  }
  sdl_->RenderTexture();
  SDL_RenderPresent(sdl_->renderer);
}

PictureRect WindowVideo::PictureInWindow() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl_->window, &width, &height);
  return FitPicture({width, height});
}

RgbImage WindowVideo::ReadBack() {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;
  if (sdl_->renderer) {
    sdl_->RenderTexture();
    SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
    argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                             width * static_cast<int>(sizeof(std::uint32_t))) != 0)
      throw std::runtime_error(std::string("window read-back: ") + SDL_GetError());
  } else {
    const SDL_Surface* surface = sdl_->RenderSurface(frame_);
    width = surface->w;
    height = surface->h;
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    for (int y = 0; y < height; ++y)
      argb.insert(argb.end(), pixels + y * surface->pitch / 4,
                  pixels + y * surface->pitch / 4 + width);
  }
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
