/*
 * Opens the window and runs the loop that draws, waits, steps the engine and passes on input until
 * something quits. Time comes from a Pacer, which says how many steps are due. Events are
 * translated into touches, keys, text and wheel turns for the stage, with positions converted to
 * design units. While the window is minimised the loop neither draws nor steps, but it goes on
 * reading events so that it can notice the window's return.
 */
#include "engine/host/Desktop.h"

#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/host/Pacer.h"

namespace qm {
namespace {

// Left free for the title bar.
constexpr int kDecorationHeight = 48;
constexpr SDL_Point kAspect{9, 16};

// On a screen that has come to rest the loop wakes less often and takes several steps at once.
constexpr int kFramesBeforeDozing = 30;
constexpr int kStepsPerDoze = 5;
// After a doze its steps must all be taken, or the game would run slow whenever the screen is
// still. Five steps stay under the cap of six, which leaves one to spare for a late wake-up.
static_assert(kStepsPerDoze < Pacer::kMostCatchUp);

// Input ends it early.
void doze_until(Pacer::Time end) {
  // SDL waits in whole milliseconds, and rounding down would wake the loop before the step is due.
  // The null pointer leaves the event in the queue for run() to poll.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Pacer::Time::clock::now());
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

// SDL falls back on drivers that show nothing; they count only when asked for by name.
void start_video() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // SDL_GetHint also sees the environment variable of the same name. No window owns the subsystem
  // yet, so it has to be shut down here before throwing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
  }
}

SDL_Point largest_window() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The window is a whole number of 9 by 16 units. On a usable area of 1920 by 1080 that is
  // min(213, 1032 / 16 = 64), so 576 by 1024. At least one unit keeps the size positive on a tiny
  // area.
  const int units = std::min(desktop.w / kAspect.x, (desktop.h - kDecorationHeight) / kAspect.y);
  return {std::max(units, 1) * kAspect.x, std::max(units, 1) * kAspect.y};
}

std::shared_ptr<SDL_Window> open_window(const std::string& title) {
  start_video();
  const SDL_Point size = largest_window();
  // A shared_ptr runs its deleter even for a null pointer, so the video subsystem is also shut
  // down when the window cannot be made; hence the null test inside.
  const std::shared_ptr<SDL_Window> window(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      [](SDL_Window* closed) {
        if (closed) SDL_DestroyWindow(closed);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
      });
  if (!window) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  return window;
}

std::optional<int> key_code(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return kBackKey;
  if (key == SDLK_MENU || key == SDLK_APPLICATION) return kMenuKey;
  return std::nullopt;
}

}  // namespace

Desktop::Desktop(const std::string& title) : window_(open_window(title)), canvas_(window_) {}

void Desktop::set_icon(const Image& icon) { SDL_SetWindowIcon(window_.get(), icon.surface()); }

void Desktop::show_message(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_.get());
}

void Desktop::run(Engine& engine) {
  using std::chrono::steady_clock;
  Pacer pacer(steady_clock::now());
  for (int still_frames = 0; !has_quit_;) {
    const bool has_drawn = !is_minimised_ && engine.present();
    // A minimised window counts as still too, so the loop soon dozes then as well.
    still_frames = has_drawn ? 0 : std::min(still_frames + 1, kFramesBeforeDozing);
    if (still_frames == kFramesBeforeDozing) doze_until(pacer.time_of(kStepsPerDoze));
    // Returns at once after a full doze. When input cut the doze short, it still waits for the
    // next step.
    std::this_thread::sleep_until(pacer.time_of(1));

    // Time is taken off the pacer even while minimised, so those steps are dropped and do not pile
    // up for the return.
    const int due = pacer.take_due_steps(steady_clock::now());
    for (int i = 0; i < due && !is_minimised_; ++i) engine.step();
    // Each event restarts the count of still frames, which ends the dozing. The quit flag is
    // tested before polling, so nothing queued behind a quit reaches the stage.
    for (SDL_Event event; !has_quit_ && SDL_PollEvent(&event); still_frames = 0) {
      engine.input([&](Stage& stage) { handle(event, stage); });
    }
  }
}

// Mouse events are in the window's own units, which on a fine display are not pixels.
Vec2 Desktop::design_point(int x, int y) const {
  // The size is asked for in the same units as the mouse position, so the ratio holds whatever the
  // pixel density.
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Letterbox({double(size.x), double(size.y)}).to_design({double(x), double(y)});
}

// SDL reports the first finger as the left mouse button.
void Desktop::handle(const SDL_Event& event, Stage& stage) {
  switch (event.type) {
    case SDL_QUIT:
      return quit();
    case SDL_WINDOWEVENT:
      return handle_window(event, stage);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return stage.touch(event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                         design_point(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return stage.touch(TouchPhase::moved, design_point(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return wheel(event.wheel, stage);
    case SDL_KEYUP:
      if (const auto code = key_code(event.key.keysym.sym)) stage.release_key(*code);
      return;
    case SDL_KEYDOWN:
      // SDL sends no text for backspace, and it repeats the key-down event while the key is held,
      // so holding it goes on erasing.
      if (event.key.keysym.sym == SDLK_BACKSPACE) stage.type("\b");
      return;
    case SDL_TEXTINPUT:
      return stage.type(event.text.text);
  }
}

// Lists and pages scroll under the pointer, as they would under a finger.
void Desktop::wheel(const SDL_MouseWheelEvent& event, Stage& stage) const {
  const double flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  // A sideways turn counts only when there is no vertical one, with its sign reversed. With
  // preciseX = 1 and a flipped wheel, -1 * -1 gives one notch up.
  const double notches = (event.preciseY != 0 ? event.preciseY : -event.preciseX) * flip;
  SDL_Point pointer{};
  SDL_GetMouseState(&pointer.x, &pointer.y);
  stage.wheel(design_point(pointer.x, pointer.y), notches);
}

void Desktop::handle_window(const SDL_Event& event, Stage& stage) {
  // Done for all window events, since a resize or an uncovering has no case below.
  canvas_.invalidate();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      is_minimised_ = true;
      // The release may never arrive once the window is gone, so a touch under way is called off.
      // Its position carries no meaning.
      return stage.touch(TouchPhase::cancelled, {});
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      is_minimised_ = false;
  }
}

}  // namespace qm
