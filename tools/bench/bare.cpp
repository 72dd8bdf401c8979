// The yardstick: SDL alone, drawing a backdrop and some bubbles.
// usage: quillmarsh-bare ASSETS SPRITES
#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "measure.h"

// Reports under names that the game's benchmark uses too, "first frame", "frame" and "peak
// memory", so that the figures can be set side by side.
int main(int count, char** arguments) {
  if (count != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  const std::string assets = arguments[1];
  const int sprites = std::stoi(arguments[2]);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 720, 1280, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  const auto load = [&](const char* name) {
    return IMG_LoadTexture(renderer, (assets + name).c_str());
  };
  SDL_Texture* backdrop = load("/map.jpg");
  SDL_Texture* bubble = load("/images/1.png");
  if (!backdrop || !bubble) return EXIT_FAILURE;

  int frames = 0;
  const auto frame = [&] {
    SDL_PumpEvents();
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int i = 0; i < sprites; ++i) {
      // Nine columns from x 4 to 604; the rows overlap by 10 and wrap round at 1150. In frame 0,
      // bubble 10 stands at (79, 65). All move down a pixel a frame and jump back after 50.
      const SDL_Rect place{4 + i % 9 * 75, i / 9 * 65 % 1150 + frames % 50, 75, 75};
      SDL_RenderCopy(renderer, bubble, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    ++frames;
  };
  frame();
  // The 0 carries nothing: the moment at which the line arrives is the figure.
  qm::report("first frame", 0);
  qm::report("frame", qm::typical_milliseconds(frame));
  qm::report("peak memory", qm::mebibytes("VmHWM"));
  SDL_Quit();
}
