/*
 * Stateless conversions of texts, times, bits and JSON values. The clock texts take their input
 * through seconds_of_day, and the byte and bit readers go through shifted; these two helpers bring
 * odd input into range.
 */
#include "core/Utils.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/base/log.h"

namespace qm::Utils {
namespace {

int seconds_of_day(std::optional<double> seconds) {
  // Converting NaN, infinity or a huge double to int is undefined, so bad input becomes 0 and fmod
  // then limits the rest: 90061.5 gives 3661.
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return 0;
  return static_cast<int>(std::fmod(*seconds, 86400));
}

std::uint64_t shifted(std::uint64_t number, std::int64_t bits) {
  // C++ leaves a shift by a negative count, or by 64 and more, undefined for this type.
  return bits < 64 ? number >> std::max<std::int64_t>(bits, 0) : 0;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // "a,,b" split at "," gives "a", "" and "b". An empty separator would be found at 0 each time
  // and the loop would not end, hence the first test.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string second_to_24time_str_with0(std::optional<double> seconds) {
  const int time = seconds_of_day(seconds);
  // The hours are dropped: 3849 seconds are 64 minutes and 9 seconds, which gives "04:09".
  return fmt::format("{:02}:{:02}", time / 60 % 60, time % 60);
}

std::string second_to_24time_str(std::optional<double> seconds) {
  const int time = seconds_of_day(seconds);
  return fmt::format("{}:{}:{}", time / 3600, time / 60 % 60, time % 60);
}

std::string formatTime(std::int64_t seconds) {
  const auto minutes = seconds / 60;
  const auto hours = minutes / 60;
  const auto days = hours / 24;
  if (minutes == 0) return fmt::format("{}秒", seconds);
  if (hours == 0) return fmt::format("{}分{}秒", minutes, seconds % 60);
  if (days == 0) return fmt::format("{}小时{}分{}秒", hours, minutes % 60, seconds % 60);
  // Each unit shows what the larger one leaves over: 93784 seconds give 1, 2, 3 and 4.
  return fmt::format("{}天{}小时{}分{}秒", days, hours % 24, minutes % 60, seconds % 60);
}

std::string get_custom_format_time(const std::string& format, std::int64_t time) {
  constexpr std::int64_t kSignBit = 2147483648;
  // Only a time above kSignBit is reduced by it: 2147483649 becomes 1, while 2147483648 stays.
  const std::time_t moment = (time > kSignBit ? time - kSignBit : time) + MINI_DATE_TIME_BASE;
  std::tm local{};
  localtime_r(&moment, &local);
  std::ostringstream text;
  text << std::put_time(&local, format.c_str());
  return text.str();
}

double getIntPart(double number) { return std::trunc(number); }

nlohmann::json math_round(const nlohmann::json& value) {
  if (!value.is_number_float()) return value;
  const double number = value;
  const double below = std::floor(number);
  // For -2.5 the floor is -3 and the remainder 0.5, so the result is -2. Testing the remainder
  // avoids number + 0.5, which comes out as 1 for the largest double below 0.5.
  return number - below >= 0.5 ? below + 1 : below;
}

int get_byte_by_position(std::uint64_t number, int position) {
  // Byte 2 of 0x1234 is 0x12, after a shift by 8. The 64-bit 1 keeps the product from overflowing
  // int.
  return static_cast<int>(shifted(number, (position - std::int64_t{1}) * 8) % 256);
}

int get_bit_by_position(std::uint64_t number, int position) {
  return static_cast<int>(shifted(number, position - std::int64_t{1}) % 2);
}

std::string hex_to_dec(std::optional<std::uint64_t> number) {
  return number ? fmt::format("{:02x}", *number & 0xff) : "00";
}

std::string c3_dec_to_hex(std::optional<std::uint64_t> number) {
  return number ? fmt::format("{:06x}", *number & 0xffffff) : "00";
}

nlohmann::json table_clone(const nlohmann::json& record) { return record; }

nlohmann::json table_deepcopy(const nlohmann::json& record) {
  return record.is_structured() ? record : nlohmann::json();
}

void print_table_key_value(const nlohmann::json& record, int indent) {
  // Writes indent dots and then 36 equals signs. A negative width would make the formatting throw,
  // so it counts as 0.
  cclog("{:.<{}}{:=<36}", "", std::max(indent, 0), "");
  for (const auto& [key, value] : record.items()) {
    if (value.is_structured()) {
      print_table_key_value(value, indent + 6);
    } else {
      // dump() would put quotation marks around a string.
      cclog("{} {}", key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
}

}  // namespace qm::Utils
