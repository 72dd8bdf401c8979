/*
 * Requests pass from the main thread through jobs_ to one worker, which decodes them and hands the
 * results back, in the same order, through loaded_. One mutex guards both queues. The count of
 * outstanding loads needs no lock, since the worker never touches it: it rises on queueing and
 * falls on collecting.
 */
#include "engine/ResourceThreadHelper.h"

#include <SDL_thread.h>

#include "engine/base/Files.h"

namespace qm {
namespace {

template <typename T>
std::optional<T> take_first(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void ResourceThreadHelper::addLoadingQueue(Request request) {
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
  auto file = files_.find(request.path);  // here, since the search paths are not guarded
  ++outstanding_;
  const std::scoped_lock lock(mutex_);
  jobs_.push_back({std::move(request), std::move(file)});
  has_job_.notify_one();
}

std::optional<ResourceThreadHelper::Loaded> ResourceThreadHelper::getLoadedQueue() {
  const std::scoped_lock lock(mutex_);
  if (!loaded_.empty()) --outstanding_;
  return take_first(loaded_);
}

bool ResourceThreadHelper::wait_until_loaded(std::chrono::milliseconds time_out) {
  std::unique_lock lock(mutex_);
  // Three loads asked for and one collected leave outstanding_ at 2, so this waits until two lie
  // in loaded_. With none outstanding it returns at once.
  return has_loaded_.wait_for(lock, time_out,
                              [this] { return std::ssize(loaded_) == outstanding_; });
}

ResourceThreadHelper::Loaded ResourceThreadHelper::load(const Job& job) try {
  if (job.request.type != kTextureType) return {job.request, {}, "no such type of resource"};
  if (!job.file) return {job.request, {}, "no such file"};
  return {job.request, Image::load(*job.file)};
} catch (const std::exception& error) {
  return {job.request, {}, error.what()};
}

std::optional<ResourceThreadHelper::Job> ResourceThreadHelper::wait_for_job(
    const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  has_job_.wait(lock, stop, [this] { return !jobs_.empty(); });
  // The stop is looked at before the queue, or the thread would first decode all that is still
  // waiting.
  return stop.stop_requested() ? std::nullopt : take_first(jobs_);
}

void ResourceThreadHelper::work(const std::stop_token& stop) {
  while (const auto job = wait_for_job(stop)) {
    // Decoded without the lock, so that the main thread can queue and collect meanwhile.
    Loaded loaded = load(*job);
    const std::scoped_lock lock(mutex_);
    loaded_.push_back(std::move(loaded));
    has_loaded_.notify_all();
  }
  SDL_TLSCleanup();  // SDL frees a thread's error text by itself only for threads that it started
}

}  // namespace qm
