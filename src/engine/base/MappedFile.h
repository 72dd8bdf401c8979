#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace qm {

// A file as memory. Only the pages that are read take up any.
class MappedFile {
 public:
  // Throws std::system_error.
  explicit MappedFile(const std::filesystem::path& path) : size_(std::filesystem::file_size(path)) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category());
    start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    const int error = errno;
    close(file);
    if (start_ == MAP_FAILED) throw std::system_error(error, std::generic_category());
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() { munmap(start_, size_); }

  const void* data() const { return start_; }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_;
  void* start_ = nullptr;
};

}  // namespace qm
