/*
 * Lets simulated players play real levels and checks the outcome, the pace and the repeatability
 * of their games. It also runs the players' board model beside the real battle, shot by shot, and
 * compares the two grids. The last test covers the survey that adds such games up, from its
 * options to its tables.
 */
#include "battle/ballgun.h"
#include "battle/battle.h"
#include "players/survey.h"
#include "support/fixtures.h"

namespace qm::players {
namespace {

using testing::ContainsRegex;

constexpr int kFewestShots = 5;

class SteadyPlayerTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(SteadyPlayerTest, WinsEveryLevelOfTheChapterButNoneAtOnce) {
  launch();
  // Chapters count from 1 and the list from 0. A parameter of 12 reads entry 11.
  for (const int id : world().map_manager->get_mapPoint().at(GetParam() - 1).point) {
    SCOPED_TRACE(id);
    const Result result = play_level(id, kSteady, 1);
    EXPECT_TRUE(result.is_won);
    EXPECT_GE(result.stars, 1);  // or the next level would stay shut
    EXPECT_GE(result.shots, kFewestShots);
  }
}

#ifdef QUILLMARSH_SANITIZED
INSTANTIATE_TEST_SUITE_P(Chapter, SteadyPlayerTest, testing::Values(1, 12));
#else
// Range leaves out its end, so this covers chapters 1 to 12. The sanitized build above plays only
// the first and the last.
INSTANTIATE_TEST_SUITE_P(Chapter, SteadyPlayerTest, testing::Range(1, 13));
#endif

using PlayersTest = GameTest;

std::vector<BallFace> faces_of(const Board& board) {
  std::vector<BallFace> faces;
  for (Cell cell = 0; cell < kCells; ++cell) faces.push_back(board.at(cell));
  return faces;
}

// The two were written apart, so this also checks the battle's flight, match and fall.
TEST_F(PlayersTest, BoardForeseesWhatTheBattleDoesWithAShot) {
  launch();
  const BattleManager& state = *world().battle_manager;
  // Counts the shots that were really compared, because the loops can break off early and would
  // otherwise let the test pass having checked almost nothing.
  int compared = 0;
  for (const int id : {8, 22, 26, 37}) {  // with stones, dye, gold and tools among them
    game->start_level(id);
    game->seconds(6);
    for (int shot = 0; shot < 30 && state.isWin == Outcome::playing; ++shot) {
      SCOPED_TRACE(fmt::format("level {}, shot {}", id, shot));
      while (!state.battle->get_gun().is_ready()) game->frames(1);  // a tool may be loading
      const ball& loaded = state.battle->get_gun().current();
      const Ball thrown{loaded.getface(), loaded.get_type()};
      // Read afresh for each shot, so a difference is reported at the shot that caused it.
      Board board = read_board(state);
      const double degrees = plan_shot(board, thrown).degrees;
      const auto flight = board.fly(degrees, thrown.type);
      if (!flight || flight->hits_goal) break;
      board.play(*flight, thrown);
      game->tap(aim_point(degrees));
      // Gives the ball time to land and the matched and loose bubbles time to go before the grid
      // is read.
      game->seconds(2.5);
      ASSERT_EQ(faces_of(read_board(state)), faces_of(board));
      ++compared;
    }
  }
  EXPECT_GE(compared, 50);
}

TEST_F(PlayersTest, PlayersKeepTheirPaceAndASeedNamesOneGame) {
  for (const Style& style : {kSteady, kCasual}) {
    const Result result = play_level(1, style, 7);
    const double intro = 3.1;
    // Expected length is the intro plus the shots at the style's pace: 20 shots at 2 seconds each
    // would give 43.1, with 2 seconds allowed either way.
    EXPECT_NEAR(result.seconds, intro + result.shots * style.seconds_per_shot, 2);
    EXPECT_EQ(play_level(1, style, 7).score, result.score);
  }
}

TEST_F(PlayersTest, SurveySumsTheLevelsUpByChapter) {
  const Strings words{"--steady", "1", "--casual", "2", "--jobs", "2", "1", "2"};
  const std::string tables = survey(read_survey_options(words));
  // One steady and two casual games for each of two levels: level 2 shows 1/1 and a count out of
  // 2, and chapter 1 sums both levels to 2/2 and a count out of 4.
  EXPECT_THAT(tables, ContainsRegex(R"(level.* 2 \| +1/1 .*/2 .*chapter.* 1 \| +2/2 .*/4 )"));

  // A level that does not exist, an option without its value, a count of zero and an unknown
  // option.
  for (const Strings& wrong : {Strings{"67"}, {"--jobs"}, {"--casual", "0"}, {"--fast", "1"}}) {
    EXPECT_THROW(read_survey_options(wrong), std::runtime_error) << wrong.front();
  }
}

}  // namespace
}  // namespace qm::players
