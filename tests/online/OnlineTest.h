/*
 * Runs the game against one loopback server that stands in for both web services, with the
 * server's address put into the settings before launch. Waits go through step, which turns only
 * the engine's scheduler, so a test decides when anything else moves. After listen_in_windows the
 * hand-overs to windows end up as lines in told, in the order in which they came, each led by the
 * key of its window.
 */
#pragma once

#include "loopback.h"
#include "online/OnlineWindow.h"
#include "online/records.h"
#include "support/fixtures.h"
#include "ui/GameUIManager.h"

namespace qm {

// The game, with both web services at one server and the definitions of tests/online/defs.
class OnlineTest : public GameTest {
 protected:
  OnlineTest() {
    setenv("no_proxy", "*", 1);
    // The socket listens from here on, so a request made during launch queues until a test accepts
    // it.
    options.settings.values = {{"REPORT_HOST", web.listen().address("http")},
                               {"QUERY_HOST", web.address("http")},
                               {"NET_KEY", std::string(kKey)}};
    launch();
    game->engine().files.addSearchPath(fixture_folder("online/defs"), false);
  }

  // Counts at least, not exactly, so extra lines from the same step do no harm; running out of
  // patience throws.
  void wait_for_log(std::string_view line, int count = 1) {
    wait_until([&] { return logged(line) >= count; }, step);
  }

  // Puts windows under the keys that the services hand over to, in place of the game's.
  void listen_in_windows() {
    GameUIManager::Registry registry;
    for (const auto* key :
         {"login", "loginfial", "buygoods", "ranklist", "Wechat", "friendlist", "friendMes"}) {
      registry[key] = [this, key](GameWorld& world) {
        return std::make_unique<Listener>(world, key, told);
      };
    }
    windows_ = std::make_unique<GameUIManager>(world());
    windows_->init(registry);
    for (const auto& [key, factory] : registry) windows_->create_window(key);
    world().ui_manager = windows_.get();
  }

  // Leaves the calendar clock and the scene alone, however long a wait takes.
  const Pump step = [this] { game->engine().scheduler.step(); };
  // Stands after step, which its initializer copies.
  Server web{step};
  Strings told;  // what those windows have heard

 private:
  struct Listener : OnlineWindow {
    using Json = nlohmann::json;

    Listener(GameWorld& world, std::string key, Strings& told)
        : OnlineWindow(world), key(std::move(key)), told(told) {}

    void show() override { note("show"); }
    void onhide() override { note("hide"); }
    void initGamedata() override { note(__func__); }
    void nameErr() override { note(__func__); }
    void netErr() override { note(__func__); }
    void connectFial() override { note(__func__); }
    void enter() override { note(__func__); }
    void senUpdata() override { note(__func__); }
    void sendOver(int, std::string_view) override { note(__func__); }
    void get_chatOver(int, const Json& list) override { note("chat " + encode_json(list)); }
    void updataList(const Json& list) override { note(encode_json(list)); }
    void updataList(int kind, const Json&) override { note(std::to_string(kind)); }
    // A ranking of kind 2 with the numbers 30 and 40 is noted as ranklist 2 [[1,"a",5]] 30 40.
    void updataList(std::int64_t kind, const Json& list, std::int64_t a, std::int64_t b) override {
      note(fmt::format("{} {} {} {}", kind, encode_json(list), a, b));
    }

    void note(const std::string& what) { told.push_back(key + " " + what); }

    std::string key;
    Strings& told;
  };

  // Declared after told, so the windows go before the list they refer to.
  std::unique_ptr<GameUIManager> windows_;
};

}  // namespace qm
