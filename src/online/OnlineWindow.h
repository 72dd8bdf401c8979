#pragma once

#include <nlohmann/json_fwd.hpp>

#include "ui/Dlgbase.h"

namespace qm {

// The key of the window that tells of a failed connection.
constexpr std::string_view kFailureWindow = "loginfial";

// What the online services hand to a window, if one of this kind exists under the key named. The
// game registers none.
class OnlineWindow : public Dlgbase {
 public:
  using Dlgbase::Dlgbase;

  // "login"
  virtual void initGamedata() {}
  virtual void nameErr() {}
  virtual void netErr() {}
  // "loginfial"
  virtual void connectFial() {}
  // "buygoods"
  virtual void enter() {}
  // "ranklist": from the web service, and from the game server
  virtual void updataList(int /*kind*/, const nlohmann::json& /*reply*/) {}
  virtual void updataList(std::int64_t /*kind*/, const nlohmann::json& /*list*/,
                          std::int64_t /*first*/, std::int64_t /*second*/) {}
  // "friendlist" and "friendMes"
  virtual void updataList(const nlohmann::json& /*list*/) {}
  virtual void senUpdata() {}
  // "Wechat"
  virtual void sendOver(int /*status*/, std::string_view /*body*/) {}
  virtual void get_chatOver(int /*status*/, const nlohmann::json& /*list*/) {}
};

}  // namespace qm
