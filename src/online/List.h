#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace qm {

// A queue that is open at both ends, and safe to ask or pop while it is empty.
template <typename T>
class List {
 public:
  bool isEmpty() const { return first > last; }

  void pushFront(T value) { elements_.emplace(--first, std::move(value)); }
  void pushBack(T value) { elements_.emplace(++last, std::move(value)); }

  const T* front() const { return isEmpty() ? nullptr : &elements_.at(first); }
  const T* back() const { return isEmpty() ? nullptr : &elements_.at(last); }

  std::optional<T> popFront() { return isEmpty() ? std::nullopt : take(first++); }
  std::optional<T> popBack() { return isEmpty() ? std::nullopt : take(last--); }

 private:
  std::optional<T> take(std::int64_t position) {
    return std::move(elements_.extract(position).mapped());
  }

  std::map<std::int64_t, T> elements_;
  std::int64_t first = 0;
  std::int64_t last = -1;
};

}  // namespace qm
