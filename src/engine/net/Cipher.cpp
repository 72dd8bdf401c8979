/*
 * Seals messages into packets and opens them again with libsodium's secretbox. A packet is a
 * little-endian length, then a random nonce, the authentication code and the encrypted text. A
 * receiver reads the header, asks body_length() how much follows, and gives that much to open().
 */
#include "engine/net/Cipher.h"

#include <sodium.h>

namespace qm {
namespace {

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

bool is_body_length(std::uint64_t length) {
  // Sealing, reading a header and opening share this range, so a length is refused before memory
  // is reserved for it or the overhead subtracted from it.
  return length >= kOverhead + sizeof(Message::Id) && length <= kOverhead + Message::kMostBytes;
}

const unsigned char* input(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::optional<Cipher> Cipher::from_hex(std::string_view key) {
  static_assert(sizeof key_ == crypto_secretbox_KEYBYTES);
  // sodium_init() returns 1 when it has already run, so only a negative result is a failure.
  if (key.size() != 2 * sizeof key_ || sodium_init() < 0) return std::nullopt;
  Cipher cipher;
  // Without an end pointer, libsodium reports an error if it stops at a character that is not a
  // hex digit.
  const int result = sodium_hex2bin(cipher.key_.data(), cipher.key_.size(), key.data(), key.size(),
                                    nullptr, nullptr, nullptr);
  return result == 0 ? std::optional(cipher) : std::nullopt;
}

std::optional<Packet> Cipher::seal(const Message& message) const {
  std::string body(kOverhead + message.length(), '\0');
  if (!is_body_length(body.size())) return std::nullopt;
  unsigned char* nonce = output(body);
  // Each message needs a new nonce, as reusing one under the same key would give away its
  // contents. It travels unencrypted because open() needs it.
  randombytes_buf(nonce, kNonceBytes);
  crypto_secretbox_easy(nonce + kNonceBytes, input(message.bytes()), message.length(), nonce,
                        key_.data());
  return Message::to_little_endian(body.size(), kHeaderBytes) + body;
}

std::optional<std::size_t> Cipher::body_length(std::string_view header) {
  if (header.size() != kHeaderBytes) return std::nullopt;
  const std::uint64_t length = Message::from_little_endian(header);
  return is_body_length(length) ? std::optional(length) : std::nullopt;
}

std::optional<Message> Cipher::open(std::string_view body) const {
  if (!is_body_length(body.size())) return std::nullopt;
  std::string plain(body.size() - kOverhead, '\0');
  const unsigned char* nonce = input(body);
  const int result = crypto_secretbox_open_easy(output(plain), nonce + kNonceBytes,
                                                body.size() - kNonceBytes, nonce, key_.data());
  // Decoding starts only once the authentication code has matched.
  return result == 0 ? Message::decode(plain) : std::nullopt;
}

}  // namespace qm
