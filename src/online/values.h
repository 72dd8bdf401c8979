#pragma once

#include <variant>
#include <vector>

#include "engine/net/Message.h"
#include "online/records.h"

// The properties and arguments of entities, and how each type word puts them in a message.
namespace qm {

using NetValue = std::variant<std::int64_t, std::string, Record>;
using NetValues = std::vector<NetValue>;

// For the log.
std::string to_text(const NetValue& value);
std::string to_text(const NetValues& values);

bool is_readable_type(std::string_view type);
// Nothing when the type is unknown, the message ends too soon or a record cannot be decoded.
std::optional<NetValue> read_value(Message& message, std::string_view type);

bool is_writable_type(std::string_view type);
// False, with nothing written, for a value of another kind or outside the type's range.
bool write_value(Message& message, std::string_view type, const NetValue& value);

}  // namespace qm
