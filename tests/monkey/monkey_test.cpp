#include "monkey/Monkey.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "monkey/kill.h"

namespace qm {
namespace {

using MonkeyTest = testing::TestWithParam<int>;
using testing::HasSubstr;
using Values = LocalStore::Values;

TEST_P(MonkeyTest, FindsNoFault) {
  const TemporaryFolder data;
  Monkey monkey(GetParam(), data.path());
  while (monkey.frames() < 20'000) monkey.step();
  EXPECT_THAT(monkey.windows_seen(), testing::Contains("fight"));
}

TEST_P(MonkeyTest, AKillInMidPlayLosesNoFinishedWrite) { kill_in_mid_play(GetParam()); }

// Its every write of gold is undone at once, as though none had reached the disk.
TEST(KillCheckTest, FindsTheLossOfASaveThatNeverKeepsOneKey) {
  const TemporaryFolder data;
  sqlite3* save = nullptr;
  sqlite3_open((data.path() / "save.db").c_str(), &save);
  ASSERT_EQ(sqlite3_exec(save,
                         "CREATE TABLE store(key TEXT PRIMARY KEY, value);"
                         "CREATE TRIGGER forget AFTER INSERT ON store WHEN new.key = 'bubblegold'"
                         "  BEGIN DELETE FROM store WHERE key = new.key; END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(save);
  EXPECT_THAT([&] { kill_in_mid_play(1, data.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"bubblegold\" was lost")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 7));

// A step in which a key passes through a value that it holds neither before nor after the step,
// as gold does when several coin bubbles pay in one frame, and all that is stored after it.
struct PassingValue {
  std::int64_t step = 0;
  std::string key;
  LocalStore::Value before, passing, after;
  Values stored;
};

PassingValue first_passing_value(std::uint64_t seed) {
  const TemporaryFolder data;
  StepWrites writes;
  Monkey monkey(seed, data.path(), [&](const std::string& key, const LocalStore::Value& value) {
    writes.during[key].push_back(value);
  });
  monkey.step();
  for (std::int64_t step = 1; step < 20'000; ++step) {
    writes = {.before = monkey.store().values(), .during = {}};
    monkey.step();
    for (const auto& [key, values] : writes.during) {
      const auto before = writes.before.find(key);
      if (before == writes.before.end() || values.size() < 2) continue;
      if (values.front() != before->second && values.front() != values.back()) {
        return {step, key, before->second, values.front(), values.back(), monkey.store().values()};
      }
    }
  }
  throw std::runtime_error("no key passes through a value in 20000 steps");
}

// A kill may fall between any two writes of a step, should they not wait for the disk together.
TEST(KillCheckTest, TakesEveryValueThatAKeyHeldInTheKilledStepAndNothingElse) {
  constexpr std::uint64_t kSeed = 81;
  const PassingValue gold = first_passing_value(kSeed);

  for (const LocalStore::Value& held : {gold.before, gold.passing, gold.after}) {
    Values sound = gold.stored;
    sound[gold.key] = held;
    EXPECT_NO_THROW(check_killed_save(kSeed, gold.step, sound));
  }

  const struct {
    std::string key;
    std::optional<LocalStore::Value> value;  // none: the save lacks the key
    std::string fault;
  } faults[] = {
      {gold.key, std::nullopt, "was lost"},
      {gold.key, std::string("a text"), "holds a text, which it never held"},
      {"neverWritten", true, "\"neverWritten\" holds true, which it never held"},
  };
  for (const auto& [key, value, fault] : faults) {
    Values spoilt = gold.stored;
    if (value) spoilt[key] = *value;
    if (!value) spoilt.erase(key);
    EXPECT_THAT([&] { check_killed_save(kSeed, gold.step, spoilt); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)))
        << key;
  }
}

}  // namespace
}  // namespace qm
