/*
 * Carries values between messages and NetValue, guided by a type's word. kTypes pairs each word
 * with its functions for reading and writing, and type_of() finds the pair. read_value() and
 * write_value() make sure that the function exists before they call it. In memory every whole
 * number is 64 bits wide; its width matters only in the message.
 */
#include "online/values.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qm {
namespace {

template <typename Number>
std::optional<NetValue> read_number(Message& message) {
  const auto number = message.get<Number>();
  return number ? std::optional<NetValue>(std::int64_t{*number}) : std::nullopt;
}

template <typename Number>
bool write_number(Message& message, const NetValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  // Refused before anything is written: 300 does not fit UINT8, and the cast alone would send 44.
  if (!number || !std::in_range<Number>(*number)) return false;
  message.put(static_cast<Number>(*number));
  return true;
}

std::optional<NetValue> read_text(Message& message) { return message.get_text(); }

bool write_text(Message& message, const NetValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  if (text) message.put_text(*text);
  return text != nullptr;
}

std::optional<NetValue> read_record(Message& message) {
  const Record record = decode_record(message.get_text().value_or(""));
  // Text that is no list or map gives none, so a null Record is never handed on as a value.
  return record ? std::optional<NetValue>(record) : std::nullopt;
}

// A null function means that the type cannot go in that direction.
struct Type {
  std::string_view word;
  std::optional<NetValue> (*read)(Message&) = nullptr;
  bool (*write)(Message&, const NetValue&) = nullptr;
};

template <typename Number>
constexpr Type number_type(std::string_view word) {
  return {word, read_number<Number>, write_number<Number>};
}

// The last two have no writer, so write_value() refuses them. BLOB is read just as STRING is.
constexpr std::array kTypes{
    Type{"STRING", read_text, write_text},
    number_type<std::uint8_t>("UINT8"),
    number_type<std::uint16_t>("UINT16"),
    number_type<std::uint32_t>("UINT32"),
    number_type<std::int8_t>("INT8"),
    number_type<std::int16_t>("INT16"),
    number_type<std::int32_t>("INT32"),
    Type{"VESK_TABLE", read_record},
    Type{"BLOB", read_text},
};

Type type_of(std::string_view word) {
  const auto found = std::ranges::find(kTypes, word, &Type::word);
  // An unknown word gives a type with neither function, so callers need no separate test for it.
  return found == kTypes.end() ? Type{word} : *found;
}

}  // namespace

std::string to_text(const NetValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const auto& record = std::get<Record>(value);
  return record ? encode_json(*record) : "null";
}

std::string to_text(const NetValues& values) {
  std::string text;
  for (const NetValue& value : values) {
    // Comparing addresses finds the first value, which gets no space before it: 5 and "a" give "5
    // a".
    if (&value != values.data()) text += ' ';
    text += to_text(value);
  }
  return text;
}

bool is_readable_type(std::string_view type) { return type_of(type).read != nullptr; }

std::optional<NetValue> read_value(Message& message, std::string_view type) {
  return is_readable_type(type) ? type_of(type).read(message) : std::nullopt;
}

bool is_writable_type(std::string_view type) { return type_of(type).write != nullptr; }

bool write_value(Message& message, std::string_view type, const NetValue& value) {
  return is_writable_type(type) && type_of(type).write(message, value);
}

}  // namespace qm
