#include "monkey/Monkey.h"

#include <gmock/gmock.h>

#include "monkey/kill.h"

namespace qm {
namespace {

using MonkeyTest = testing::TestWithParam<int>;

TEST_P(MonkeyTest, FindsNoFault) {
  const TemporaryFolder data;
  Monkey monkey(GetParam(), data.path());
  while (monkey.frames() < 20'000) monkey.step();
  EXPECT_THAT(monkey.windows_seen(), testing::Contains("fight"));
}

TEST_P(MonkeyTest, AKillInMidPlayLosesNoFinishedWrite) { kill_in_mid_play(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 7));

}  // namespace
}  // namespace qm
