#include "engine/net/Message.h"

namespace qm {

std::optional<Message> Message::decode(std::string_view bytes) {
  if (bytes.size() < sizeof(Id)) return std::nullopt;
  Message message(static_cast<Id>(from_little_endian(bytes.substr(0, sizeof(Id)))));
  message.bytes_ = bytes;
  return message;
}

Message& Message::put_text(std::string_view text) {
  put(static_cast<std::uint16_t>(text.size()));
  bytes_ += text;
  return *this;
}

std::optional<std::string> Message::get_text() {
  const auto length = get<std::uint16_t>();
  return length ? std::optional<std::string>(take(*length)) : std::nullopt;
}

std::optional<std::string_view> Message::take(std::size_t count) {
  const auto bytes = std::string_view(bytes_).substr(position_, count);
  position_ += bytes.size();
  return bytes.size() == count ? std::optional(bytes) : std::nullopt;
}

std::uint64_t Message::from_little_endian(std::string_view bytes) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bits |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
  }
  return bits;
}

std::string Message::to_little_endian(std::uint64_t bits, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(bits >> 8 * i);
  return bytes;
}

}  // namespace qm
