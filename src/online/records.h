#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// JSON from outside the game, where nothing is sure to be there or to be what it should.
namespace qm {

using Record = std::shared_ptr<const nlohmann::json>;

// Nothing for a text that is not JSON, or is nested too deeply to be walked safely.
Record decode_json(std::string_view text);
// The same, and nothing unless it is a list or a map.
Record decode_record(std::string_view text);
// Bytes that are not UTF-8 become replacement characters, in both.
std::string encode_json(const nlohmann::json& value);
std::string as_utf8(std::string_view bytes);

// None when the record is no map or lacks it.
const nlohmann::json* find_field(const nlohmann::json& record, std::string_view name);
// How the log tells of a field: a text as it stands, anything else as JSON, and a missing field
// (none) as null.
std::string as_logged(const nlohmann::json* value);
// A whole number from 0 up, which the services write either bare or as a text of digits.
std::optional<std::int64_t> number_field(const nlohmann::json& record, std::string_view name);
// It is there, but null or "".
bool is_empty_field(const nlohmann::json& record, std::string_view name);
bool is_list_of_triples(const nlohmann::json& record);

}  // namespace qm
