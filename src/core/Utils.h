#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small functions on numbers, texts, times and records (JSON objects and arrays).
namespace qm::Utils {

constexpr std::int64_t MINI_DATE_TIME_BASE = 0;

// Keeps empty pieces. An empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// "04:09": the minutes and seconds within the hour.
std::string second_to_24time_str_with0(std::optional<double> seconds);
// "1:4:9": within the day.
std::string second_to_24time_str(std::optional<double> seconds);
// A duration in Chinese, from its largest unit down.
std::string formatTime(std::int64_t seconds);
// The local time, in a strftime format.
std::string get_custom_format_time(const std::string& format, std::int64_t time);

double getIntPart(double number);
// Halves go up, also below zero; what is no number stays as it is.
nlohmann::json math_round(const nlohmann::json& value);

// Positions count from 1, at the low end.
int get_byte_by_position(std::uint64_t number, int position);
int get_bit_by_position(std::uint64_t number, int position);
constexpr auto low_word(auto value) { return value; }
constexpr auto high_word(auto value) { return value; }
constexpr auto low_byte(auto value) { return value; }
constexpr auto high_byte(auto value) { return value; }
// The last two, or six, hexadecimal digits; "00" for no number.
std::string hex_to_dec(std::optional<std::uint64_t> number);
std::string c3_dec_to_hex(std::optional<std::uint64_t> number);
constexpr int complement_to_num(int byte) { return byte - 256; }

nlohmann::json table_clone(const nlohmann::json& record);
// Null for what is no record.
nlohmann::json table_deepcopy(const nlohmann::json& record);
std::size_t get_table_real_count(const auto& record) { return record.size(); }
void print_table_key_value(const nlohmann::json& record, int indent = 0);

}  // namespace qm::Utils
