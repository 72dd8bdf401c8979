#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/gfx/Image.h"

namespace qm {

class Files;

// The one type of resource that can be loaded in the background: a picture.
constexpr std::string_view kTextureType = "texture";

// Decodes pictures on a thread of its own, in the order of asking, for Assets::add_texture. All its
// functions are for the main thread. The thread starts with the first load; what is still queued
// when the helper goes is dropped.
class ResourceThreadHelper {
 public:
  struct Request {
    int kind = 0;  // the caller's own mark
    std::string type{kTextureType};
    std::string path;  // a name among the game's files
  };
  // Every request gives exactly one.
  struct Loaded : Request {
    std::optional<Image> image{};
    std::string failure{};  // why there is no image
  };

  explicit ResourceThreadHelper(const Files& files) : files_(files) {}

  void addLoadingQueue(Request request);
  // The oldest finished load, if there is one. It never waits.
  std::optional<Loaded> getLoadedQueue();
  // Every load that was queued has been collected.
  bool is_idle() const { return outstanding_ == 0; }
  // Waits until every load that was queued has finished, and collects none. False when that takes
  // longer than the time given.
  bool wait_until_loaded(std::chrono::milliseconds time_out);

 private:
  struct Job {
    Request request;
    std::optional<std::filesystem::path> file;
  };

  static Loaded load(const Job& job);
  std::optional<Job> wait_for_job(const std::stop_token& stop);
  void work(const std::stop_token& stop);

  const Files& files_;
  int outstanding_ = 0;
  std::mutex mutex_;  // guards the two queues
  std::condition_variable_any has_job_;
  std::condition_variable has_loaded_;
  std::deque<Job> jobs_;
  std::deque<Loaded> loaded_;
  std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace qm
