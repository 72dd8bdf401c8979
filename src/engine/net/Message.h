#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// An id and the values after it, written and read in order; docs/protocol.md gives the bytes.
class Message {
 public:
  using Id = std::uint16_t;

  // A longer one is neither sent nor received. Whatever text fits, its length fits in 16 bits.
  static constexpr std::size_t kMostBytes = 0xffff;

  explicit Message(Id id) : id_(id) { put(id); }
  // Nothing for bytes too few to hold an id.
  static std::optional<Message> decode(std::string_view bytes);

  template <std::integral Number>
  Message& put(Number value) {
    put_bits(static_cast<std::uint64_t>(value), sizeof value);
    return *this;
  }
  Message& put_text(std::string_view text);

  // Nothing when the message ends too soon; after that, nothing more can be read.
  template <std::integral Number>
  std::optional<Number> get() {
    const auto bytes = take(sizeof(Number));
    return bytes ? std::optional(static_cast<Number>(from_little_endian(*bytes))) : std::nullopt;
  }
  std::optional<std::string> get_text();
  void skip_rest() { position_ = bytes_.size(); }
  bool is_at_end() const { return position_ == bytes_.size(); }

  Id id() const { return id_; }
  std::size_t length() const { return bytes_.size(); }
  const std::string& bytes() const { return bytes_; }

  static std::uint64_t from_little_endian(std::string_view bytes);
  static std::string to_little_endian(std::uint64_t bits, std::size_t count);

 private:
  void put_bits(std::uint64_t bits, std::size_t count) { bytes_ += to_little_endian(bits, count); }
  std::optional<std::string_view> take(std::size_t count);

  Id id_;
  std::string bytes_;
  std::size_t position_ = sizeof(Id);
};

}  // namespace qm
