/*
 * Passes file loads to a helper thread and brings the results back one at a time through
 * updateTick(). From there onLoad() sends a result either to the call-back of its kind or, for the
 * default kind, into the record, to the call-back of its type and path, and then to the picture
 * list under way. A list is a set of pending paths laid over ordinary default loads, and ends when
 * that set is empty.
 */
#include "kit/ResourceMgr.h"

#include <utility>

#include "engine/ResourceThreadHelper.h"
#include "engine/base/log.h"

namespace qm {
namespace {

std::shared_ptr<const Texture> texture_of(Assets& assets,
                                          const ResourceThreadHelper::Loaded& loaded) {
  // The texture is made here, on the thread that calls updateTick(), from the image that the
  // loader has read.
  if (loaded.image) return assets.add_texture(loaded.path, *loaded.image);
  log_error("{}: {}", loaded.path, loaded.failure);
  return nullptr;
}

}  // namespace

ResourceMgr::ResourceMgr(Engine& engine) : engine_(engine) { init(); }
ResourceMgr::~ResourceMgr() = default;

void ResourceMgr::init() {
  if (!threadHelper) threadHelper = std::make_unique<ResourceThreadHelper>(engine_.files);
}

void ResourceMgr::load(int kind, const std::string& type, const std::string& path) {
  cclog("ResourceMgr:load {} {} {}", kind, type, path);
  threadHelper->addLoadingQueue({kind, type, path});
}

void ResourceMgr::updateTick() {
  // One result a call: ten finished loads take ten ticks to deliver.
  if (const auto loaded = threadHelper->getLoadedQueue()) {
    onLoad(loaded->kind, {loaded->type, loaded->path, texture_of(engine_.assets, *loaded)});
  }
}

bool ResourceMgr::wait_until_loaded(std::chrono::milliseconds time_out) {
  return threadHelper->wait_until_loaded(time_out);
}

// Call-backs are called through copies, since one may file another in its own place.
void ResourceMgr::onLoad(int kind, const Record& record) {
  const auto& [type, path, resource] = record;
  cclog("ResourceMgr:onLoad {} {} {} {}", kind, type, path,
        static_cast<const void*>(resource.get()));
  if (kind != kDefaultKind) {
    if (const auto function = kind_functions_[kind]) function(kind, record);
    return;
  }

  if (getDefaultRes(type, path)) {
    cclog("ResourceMgr:onLoad Warning Same Default load Res {} {}", type, path);
  }
  // A failed load does not overwrite an earlier good record, so getDefaultRes() goes on giving
  // that one.
  if (resource) default_resources_[{type, path}] = record;
  if (const auto function = default_functions_[{type, path}]) function(kind, record);
  // Failures are entered too, without a resource; otherwise a list with one bad picture would
  // never end.
  enter_in_list(record);
}

void ResourceMgr::loadDefault(const std::string& type, const std::string& path,
                              LoadFunction function) {
  load(kDefaultKind, type, path);
  // Filing after queueing is in time, because the result waits for updateTick(). There is one
  // place for each type and path, so a second request replaces the call-back of a first that is
  // still loading.
  LoadFunction& filed = default_functions_[{type, path}];
  if (filed) cclog("ResourceMgr:loadDefault Warning Had Default load Res Cb {} {}", type, path);
  if (!function) cclog("ResourceMgr:loadDefault Warning cb nil {} {}", type, path);
  filed = std::move(function);
}

std::optional<ResourceMgr::Record> ResourceMgr::getDefaultRes(const std::string& type,
                                                              const std::string& path) const {
  const auto found = default_resources_.find({type, path});
  return found == default_resources_.end() ? std::nullopt : std::optional(found->second);
}

void ResourceMgr::loadImage(const std::string& path, LoadFunction function) {
  loadDefault(std::string(kTextureType), path, std::move(function));
}

std::optional<ResourceMgr::Record> ResourceMgr::getImage(const std::string& path) const {
  return getDefaultRes(std::string(kTextureType), path);
}

void ResourceMgr::setCbFun(int kind, LoadFunction function) {
  LoadFunction& filed = kind_functions_[kind];
  if (filed) cclog("ResourceMgr:setCbFun Warning Had CbFun {}", kind);
  if (!function) cclog("ResourceMgr:setCbFun Warning CbFun nil {}", kind);
  filed = std::move(function);
}

void ResourceMgr::loadCb(int kind, const std::string& type, const std::string& path,
                         LoadFunction function) {
  load(kind, type, path);
  setCbFun(kind, std::move(function));
}

bool ResourceMgr::loadImageList(const std::vector<std::string>& paths, ListFunction function) {
  if (list_) return false;
  list_ = ListLoad{{}, {}, std::move(function)};
  // A path given twice is loaded once: "a", "a", "b" makes two loads and two results.
  for (const auto& path : paths) {
    // The list hears of its pictures in onLoad(), not through this call-back, which a later
    // loadImage() of the same path would replace.
    if (list_->pending.insert(path).second) loadImage(path, [](int, const Record&) {});
  }
  // An empty list gets no delivery that could end it, so it has to end here.
  end_list_if_complete();
  return true;
}

void ResourceMgr::enter_in_list(const Record& record) {
  // Any default texture load of a pending path counts, even one that loadImage() asked for before
  // the list began. Paths outside the list, or already ticked off, stop here.
  if (!list_ || record.type != kTextureType || list_->pending.erase(record.path) == 0) return;
  list_->results[record.path] = record;
  end_list_if_complete();
}

void ResourceMgr::end_list_if_complete() {
  if (!list_->pending.empty()) return;
  // The list is cleared before its function runs, so that the function can start the next list
  // itself.
  const ListLoad ended = *std::exchange(list_, std::nullopt);
  if (ended.function) ended.function(ended.results);
}

}  // namespace qm
