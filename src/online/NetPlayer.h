#pragma once

#include "core/GameWorld.h"
#include "online/values.h"

namespace qm {

// The player's entity on the game server, as the client knows it.
class NetPlayer {
 public:
  explicit NetPlayer(GameWorld& world) : world_(world) {}

  // Detaches it; the names and times stay.
  void init();
  void onInit() const;
  void onDestroy() const;

  // All that a server can reach by name. False when there is no such function; values that do not
  // suit it are logged and go no further.
  bool call_client_method(std::string_view method, const NetValues& arguments);
  bool call_setter(std::string_view property, const NetValue& value);

  void set_name(const std::string& text);
  // The device's own nickname counts: a server that has another is told.
  void set_nick_name(const std::string& text);

  void test_resp(const NetValues& values) const;
  void rank_resp(std::int64_t kind, const std::string& packed_list, std::int64_t first,
                 std::int64_t second);
  void get_server_time_resp(std::int64_t client_time, std::int64_t server_time);

  std::int64_t id = 0;
  std::string type;
  std::int64_t dbid = 0;
  std::string name;
  std::string nick_name;
  std::int64_t clienttime = 0;
  std::int64_t servertime = 0;

 private:
  GameWorld& world_;
};

}  // namespace qm
