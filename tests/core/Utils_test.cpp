/*
 * Checks the helpers for splitting, time and colour texts, rounding, bits and JSON records, mostly
 * at their edges: missing values, negatives, overflow into the next unit and positions out of
 * range.
 */
#include "core/Utils.h"

#include <nlohmann/json.hpp>

#include "support/fixtures.h"

namespace qm::Utils {
namespace {

using UtilsTest = LogTest;

TEST_F(UtilsTest, SplitKeepsEmptyPiecesAndAnEmptySeparatorGivesTheWhole) {
  EXPECT_EQ(Split("a,b,,c,", ","), (Strings{"a", "b", "", "c", ""}));
  EXPECT_EQ(Split("a::b:c", "::"), (Strings{"a", "b:c"}));
  EXPECT_EQ(Split("abc", ""), Strings{"abc"});
}

TEST_F(UtilsTest, Texts) {
  // 3700 seconds are 1:01:40, but the short form drops the hour; the longer one drops whole days.
  // The date helper takes 2147483648 off first, which leaves 45 days after 1 January 1970.
  const std::vector<std::pair<std::string, std::string>> cases{
      {second_to_24time_str_with0(899), "14:59"},
      {second_to_24time_str_with0(59.9), "00:59"},
      {second_to_24time_str_with0(3700), "01:40"},
      {second_to_24time_str_with0(-1), "00:00"},
      {second_to_24time_str(86400 + 3725), "1:2:5"},
      {second_to_24time_str(std::nullopt), "0:0:0"},
      {formatTime(59), "59秒"},
      {formatTime(60), "1分0秒"},
      {formatTime(3725), "1小时2分5秒"},
      {formatTime(90061), "1天1小时1分1秒"},
      {get_custom_format_time("%Y-%m", 2147483648 + 86400 * 45), "1970-02"},
      {hex_to_dec(0x10a), "0a"},
      {c3_dec_to_hex(255), "0000ff"},
      {c3_dec_to_hex(std::nullopt), "00"},
  };
  for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
}

TEST_F(UtilsTest, Numbers) {
  EXPECT_EQ(math_round(2.5), 3);
  // Halves round up, towards the larger number, not away from zero.
  EXPECT_EQ(math_round(-2.5), -2);
  EXPECT_EQ(math_round("2.5"), "2.5");
  EXPECT_EQ(getIntPart(-2.7), -2);
  // Bytes and bits are counted from 1 at the low end, so byte 1 is 0x56.
  EXPECT_EQ(get_byte_by_position(0x123456, 2), 0x34);
  EXPECT_EQ(get_bit_by_position(0b100, 3), 1);
  EXPECT_EQ(get_bit_by_position(UINT64_MAX, 65), 0);
}

TEST_F(UtilsTest, RecordsArePrintedWithTheirDepthAndOnlyRecordsAreDeepCopied) {
  const auto record = nlohmann::json::parse(R"({"a": "x", "b": {"c": 1}})");
  print_table_key_value(table_clone(record));
  const std::string rule(36, '=');
  // Dots mark the depth on the rule only, not on the nested entries.
  EXPECT_EQ(log.lines, (Strings{rule, "a x", "......" + rule, "c 1"}));
  EXPECT_EQ(table_deepcopy(record), record);
  EXPECT_TRUE(table_deepcopy(7).is_null());
}

}  // namespace
}  // namespace qm::Utils
