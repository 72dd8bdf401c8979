/*
 * Turns a line of text into an action on a running game and the result into a line of JSON.
 * Console::answer() makes a Command for the line; its constructor splits the text, and run()
 * checks name and word count against a table before it calls the function, which works on the
 * harness and may fill answer_. A refusal travels as std::runtime_error and becomes an "error"
 * reply, so a bad line does not end the session. read_options() shares the number parsing but lets
 * its errors out to the caller.
 */
#include "drive/Console.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <utility>

#include "battle/ballgun.h"
#include "battle/battle.h"
#include "battle/boss.h"
#include "engine/base/parse.h"
#include "progress/MapManager.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

using Json = nlohmann::ordered_json;

// The size test is a negated less-than so that NaN, for which each such comparison is false, is
// refused too. 999999999999999 passes, 1e15 does not.
template <typename Number>
Number number_in(std::string_view word) {
  const auto value = parse_number<Number>(word);
  // Beyond this, sums of times and places could overflow.
  if (!value || !(std::abs(static_cast<double>(*value)) < 1e15)) {
    throw std::runtime_error(fmt::format("not a fitting number: {}", word));
  }
  return *value;
}

// Splits at the first equals sign, so the value may hold more of them: a="b=c" gives the key a and
// the text b=c.
std::pair<std::string, LocalStore::Value> stored_value(const std::string& assignment) {
  const auto equals = assignment.find('=');
  const std::string key = assignment.substr(0, equals);
  // With false as the last argument, broken JSON gives a discarded value instead of an exception,
  // and that matches none of the types below. Without an equals sign npos + 1 wraps to 0 and the
  // whole text is parsed, but the result goes unused.
  const Json value = Json::parse(assignment.substr(equals + 1), nullptr, false);
  if (equals != assignment.npos) {
    if (value.is_boolean()) return {key, value.get<bool>()};
    if (value.is_number_integer()) return {key, value.get<std::int64_t>()};
    if (value.is_string()) return {key, value.get<std::string>()};
  }
  // Also reached by valid JSON of another kind, such as 1.5, null or a list.
  throw std::runtime_error("--set takes KEY= and a JSON integer, boolean or text: " + assignment);
}

// One command being carried out. Each function is the command of its name.
class Command {
 public:
  // "shot a b.png" gives the name "shot", the rest "a b.png" and the words "a" and "b.png".
  // Without arguments the rest and the words stay empty.
  Command(Harness& game, LogCapture& log, const std::string& line) : game_(game), log_(log) {
    std::istringstream text(line);
    text >> name_;
    std::getline(text >> std::ws, rest_);
    std::istringstream rest(rest_);
    for (std::string word; rest >> word;) words_.push_back(word);
  }

  // The word count is checked before the call, so a function may index words_ up to its least
  // count without a check of its own. A new command needs an entry here with limits that fit what
  // it reads.
  Json run() {
    struct Entry {
      void (Command::*function)();
      std::size_t least_words;
      std::size_t most_words;
    };
    static const std::map<std::string_view, Entry> kCommands{
        {"frames", {&Command::frames, 1, 1}},
        {"clock", {&Command::clock, 1, 1}},
        {"down", {&Command::touch<TouchPhase::began>, 2, 2}},
        {"move", {&Command::touch<TouchPhase::moved>, 2, 2}},
        {"up", {&Command::touch<TouchPhase::ended>, 2, 2}},
        {"tap", {&Command::tap, 1, 2}},
        {"key", {&Command::key, 1, 1}},
        {"show", {&Command::show, 1, 1}},
        {"hide", {&Command::hide, 1, 1}},
        {"level", {&Command::level, 1, 1}},
        {"battle", {&Command::battle, 0, 0}},
        {"look", {&Command::look, 0, 0}},
        {"record", {&Command::record, 1, 1}},
        {"store", {&Command::store, 0, 0}},
        {"heard", {&Command::heard, 0, 0}},
        {"shot", {&Command::shot, 1, SIZE_MAX}},
    };
    const auto found = kCommands.find(name_);
    if (found == kCommands.end()) throw std::runtime_error("unknown command: " + name_);
    const auto [function, least_words, most_words] = found->second;
    if (words_.size() < least_words || words_.size() > most_words) {
      throw std::runtime_error("wrong number of arguments for " + name_);
    }
    (this->*function)();
    return answer_;
  }

 private:
  Vec2 point() const { return {number_in<double>(words_[0]), number_in<double>(words_.at(1))}; }

  // Throws for an id without a record, so callers can use the reference unchecked.
  const battleConfig& level_record() {
    const auto* level = game_.world().map_manager->getBattleData_byId(number_in<int>(words_[0]));
    if (!level) throw std::runtime_error("no level " + words_[0]);
    return *level;
  }

  // Refuses an unregistered key here, so that a misspelt window comes back as an error reply and
  // not merely as a line in the log.
  const std::string& window_key() {
    if (game_.world().ui_manager->is_registered(words_[0])) return words_[0];
    throw std::runtime_error("no window " + words_[0]);
  }

  void frames() {
    const int count = number_in<int>(words_[0]);
    if (count < 0) throw std::runtime_error("frames cannot run backwards");
    game_.frames(count);
  }

  void clock() { game_.move_clock(number_in<std::int64_t>(words_[0])); }
  void key() { game_.key(number_in<int>(words_[0])); }
  void show() { game_.world().ui_manager->show_window(window_key()); }
  void hide() { game_.world().ui_manager->hide_window(window_key()); }
  void level() { game_.start_level(level_record().id); }
  // Takes the rest of the line, not the first word, so a path may hold blanks; hence the table
  // sets no upper limit on the words.
  void shot() { game_.engine().screenshot().save(rest_); }

  template <TouchPhase phase>
  void touch() {
    game_.touch(phase, point());
  }

  void tap() {
    // Two words of which the first is a number are a point, as in "tap 360 900". Otherwise the
    // first is a widget's name and the second its place among those of that name, 1 if left out:
    // "tap ok 2" takes the second "ok".
    if (words_.size() == 2 && parse_number<double>(words_[0])) return game_.tap(point());
    game_.tap(words_[0], words_.size() == 2 ? number_in<int>(words_[1]) : 1);
  }

  void look() {
    // The list is made up front, so "widgets" is there even when nothing is on screen.
    answer_ = {{"windows", game_.windows()}, {"widgets", Json::array()}};
    for (const SeenWidget& widget : game_.widgets()) {
      const Rect box = widget.node->screen_box();
      answer_["widgets"].push_back({{"window", widget.window},
                                    {"name", widget.node->name()},
                                    {"text", widget.text()},
                                    {"touchable", widget.is_touchable(game_.engine().stage)},
                                    {"box", {box.x, box.y, box.width, box.height}}});
    }
  }

  void battle() {
    const BattleManager& shared = *game_.world().battle_manager;
    // Asking for the key creates it as null, and that is the reply when no battle runs.
    Json& state = answer_["battle"];
    if (!shared.battle) return;
    const ballgun& gun = shared.battle->get_gun();
    // "bossLife" is null without a boss, which keeps that case apart from a boss with no life
    // left.
    state = {{"level", shared.battleId},
             {"score", shared.score},
             {"isWin", shared.isWin},
             {"combo", shared.battle->get_combo()},
             {"anger", shared.battle->get_anger()},
             {"canshoot", gun.get_canshoot()},
             {"ready", gun.is_ready()},
             {"face", gun.current().getface()},
             {"type", gun.current().get_type()},
             {"next", gun.next().getface()},
             {"offset", shared.battle->getfallyer_cy()},
             {"topheight", shared.topheight},
             {"bossLife", shared.boss ? Json(shared.boss->get_life()) : Json()},
             {"bubbles", Json::array()}};
    for (const auto& bubble : shared.gethitchlist()) {
      const auto [x, y] = bubble->get_position();
      // Four bare values in a fixed order, without names: x, y, face, type.
      state["bubbles"].push_back({x, y, bubble->getface(), bubble->get_type()});
    }
  }

  void record() {
    const battleConfig& level = level_record();
    answer_ = {{"id", level.id},
               {"screenNum", level.screenNum},
               {"winType", level.winType},
               {"ballNum", level.ballNum},
               {"ballControl", level.ballControl},
               {"shootlist", level.shootlist},
               {"boss", {{"index", level.boss.index}, {"life", level.boss.life}}},
               {"scoreLevel", level.scoreLevel}};
  }

  void store() {
    for (const auto& [key, value] : game_.engine().store.values()) {
      // visit() hands over the value in the type it is held in, so a stored true comes out as true
      // and not as 1 or a text.
      answer_[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
  }

  void heard() {
    // Takes the lines and sounds out and leaves both lists empty, so each "heard" gives only what
    // has come since the one before.
    answer_ = {{"log", std::exchange(log_.lines, {})},
               {"sounds", std::exchange(game_.sounds(), {})}};
  }

  Harness& game_;
  LogCapture& log_;
  std::string name_;
  std::string rest_;
  std::vector<std::string> words_;
  // Starts as an object so that a command with nothing to tell replies {} and not null.
  Json answer_ = Json::object();
};

}  // namespace

HeadlessOptions read_options(std::span<const std::string> arguments) {
  HeadlessOptions options{.time = Clock().now(), .settings = Settings::from_environment()};
  // Each round uses up an option and its value, and the size is checked before either is read.
  for (; !arguments.empty(); arguments = arguments.subspan(2)) {
    const std::string option = arguments.size() >= 2 ? arguments[0] : "";
    if (option == "--data") {
      options.data = arguments[1];
    } else if (option == "--seed") {
      options.seed = number_in<std::int64_t>(arguments[1]);
    } else if (option == "--time") {
      options.time = number_in<std::int64_t>(arguments[1]);
    } else if (option == "--set") {
      const auto [key, value] = stored_value(arguments[1]);
      // --set may be repeated; a key given twice keeps the later value.
      options.stored[key] = value;
    } else {
      throw std::runtime_error(
          "usage: quillmarsh-drive [--data DIR] [--seed N] [--time EPOCH_SECONDS] "
          "[--set KEY=JSON]...");
    }
  }
  return options;
}

std::string Console::answer(const std::string& line) {
  Json reply;
  try {
    // Only std::runtime_error and what derives from it becomes a reply, so a command that refuses
    // its line must throw that; other exceptions pass on to the caller.
    reply = Command(game_, log_, line).run();
  } catch (const std::runtime_error& error) {
    reply = {{"error", error.what()}};
  }
  // The indent of -1 keeps the reply on one line. Text that is not valid UTF-8, which an error may
  // repeat from the command, gets replacement characters; the default handler would throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qm
