/*
 * Reads and writes JSON so that bad text gives nothing instead of an exception. decode_json() is
 * the way in and limits the depth; decode_record() narrows its result to lists and maps. The field
 * readers build on find_field(), so a missing field and a record of the wrong kind look alike to
 * them.
 */
#include "online/records.h"

#include <nlohmann/json.hpp>

#include "engine/base/parse.h"

namespace qm {
namespace {

using nlohmann::json;

// Copying and printing a value recurse once for each level.
constexpr int kMostLevels = 32;

// Each list or map uses up one level: 32 nested lists pass, while a 33rd meets 0 and fails, even
// if empty.
bool fits_in(const json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 && std::all_of(value.begin(), value.end(),
                                   [&](const json& inner) { return fits_in(inner, levels - 1); });
}

}  // namespace

Record decode_json(std::string_view text) {
  // The last argument turns exceptions off; a text that cannot be parsed gives a discarded value.
  auto value = std::make_shared<const json>(json::parse(text, nullptr, false));
  return !value->is_discarded() && fits_in(*value, kMostLevels) ? value : nullptr;
}

Record decode_record(std::string_view text) {
  const Record value = decode_json(text);
  return value && value->is_structured() ? value : nullptr;
}

std::string encode_json(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string as_utf8(std::string_view bytes) {
  // The encoded text is a valid JSON string, so decoding it cannot give null.
  return decode_json(encode_json(bytes))->get<std::string>();
}

const json* find_field(const json& record, std::string_view name) {
  const auto field = record.find(name);
  return field == record.end() ? nullptr : &*field;
}

std::string as_logged(const json* value) {
  if (!value) return "null";
  return value->is_string() ? value->get<std::string>() : encode_json(*value);
}

std::optional<std::int64_t> number_field(const json& record, std::string_view name) {
  const json* field = find_field(record, name);
  if (!field || field->is_structured()) return std::nullopt;
  // A bare 12 is printed first, so it takes the same path as the text "12".
  const auto number =
      parse_number<std::int64_t>(field->is_string() ? field->get<std::string>() : field->dump());
  // An empty optional compares as less than 0, so a failed parse ends as none, just like -1.
  return number >= 0 ? number : std::nullopt;
}

bool is_empty_field(const json& record, std::string_view name) {
  const json* field = find_field(record, name);
  return field && (field->is_null() || *field == "");
}

bool is_list_of_triples(const json& record) {
  return record.is_array() && std::all_of(record.begin(), record.end(), [](const json& entry) {
           return entry.is_array() && entry.size() == 3;
         });
}

}  // namespace qm
