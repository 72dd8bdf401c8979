#pragma once

#include <array>

#include "engine/net/Message.h"

namespace qm {

// A finished message as it travels: a header with the length of the body, and the sealed body.
using Packet = std::string;

// Encrypts and authenticates messages under a key that both ends hold.
class Cipher {
 public:
  static constexpr std::size_t kHeaderBytes = 4;

  // Nothing unless the key is 64 hexadecimal digits.
  static std::optional<Cipher> from_hex(std::string_view key);

  // Nothing for a message over the size limit.
  std::optional<Packet> seal(const Message& message) const;

  // Nothing when no message could have a body of the length that the header gives.
  static std::optional<std::size_t> body_length(std::string_view header);
  // Nothing unless it was sealed under this key, and has not been changed since.
  std::optional<Message> open(std::string_view body) const;

 private:
  Cipher() = default;

  std::array<unsigned char, 32> key_{};
};

}  // namespace qm
