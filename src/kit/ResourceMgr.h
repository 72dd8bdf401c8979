#pragma once

#include <chrono>
#include <set>

#include "engine/Engine.h"

namespace qm {

class ResourceThreadHelper;

// Loads files in the background and hands each to a call-back. Nothing is delivered but by
// updateTick(), which whoever waits for a load has to call, say once a frame.
class ResourceMgr {
 public:
  struct Record {
    std::string type;
    std::string path;
    std::shared_ptr<const Texture> resource;  // none when the file failed to load
  };
  using LoadFunction = std::function<void(int kind, const Record&)>;
  using Results = std::map<std::string, Record>;  // by path
  using ListFunction = std::function<void(const Results&)>;

  // Loads of this kind are recorded, and go to the call-back of their type and path. Those of any
  // other kind go to the call-back of that kind.
  static constexpr int kDefaultKind = 1;

  explicit ResourceMgr(Engine& engine);
  ~ResourceMgr();

  void init();
  void load(int kind, const std::string& type, const std::string& path);
  void onLoad(int kind, const Record& record);
  // Delivers one finished load, if there is one.
  void updateTick();
  // Waits until the loading thread has finished every load asked for so far, and delivers none.
  // False when that takes longer than the time given.
  bool wait_until_loaded(std::chrono::milliseconds time_out);

  // A call-back stays filed after its call.
  void loadDefault(const std::string& type, const std::string& path, LoadFunction function);
  std::optional<Record> getDefaultRes(const std::string& type, const std::string& path) const;
  void loadImage(const std::string& path, LoadFunction function);
  std::optional<Record> getImage(const std::string& path) const;

  void setCbFun(int kind, LoadFunction function);
  void loadCb(int kind, const std::string& type, const std::string& path, LoadFunction function);

  // Calls the function exactly once: when every picture has loaded or failed, or at once for an
  // empty list. False, and nothing happens, while another list is under way.
  bool loadImageList(const std::vector<std::string>& paths, ListFunction function);

 private:
  using Key = std::pair<std::string, std::string>;  // type and path

  struct ListLoad {
    std::set<std::string> pending;
    Results results;
    ListFunction function;
  };

  void enter_in_list(const Record& record);
  void end_list_if_complete();

  Engine& engine_;
  std::unique_ptr<ResourceThreadHelper> threadHelper;
  std::map<Key, Record> default_resources_;
  std::map<Key, LoadFunction> default_functions_;
  std::map<int, LoadFunction> kind_functions_;
  std::optional<ListLoad> list_;
};

}  // namespace qm
