// A nearly full file system for tests of the write paths: a small tmpfs
// mounted on a fresh folder, then filled until only `room` bytes are free.
// Mounting needs root; elsewhere the test is skipped and says why.
//
//   SmallDisk disk;
//   if (!disk.mount()) GTEST_SKIP() << disk.why();
//   disk.put("k.pdf", "old");            // a file that must survive
//   disk.fillLeaving(8 * 1024);          // room for part of a new file only
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace zentarile::test {

class SmallDisk {
 public:
  SmallDisk() {
    path_ =
        std::filesystem::temp_directory_path() /
        ("zentarile-small-disk-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mount(std::size_t kib = 512) {
    const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
    mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::string("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
    return mounted_;
  }
  // Mounts the disk again read-only: nothing on it can be written, by root
  // either (who writes a file whatever its mode).
  bool makeReadOnly() {
    if (::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
    why_ = std::string("cannot mount the tmpfs read-only: ") + std::strerror(errno);
    return false;
  }
  const std::string& why() const { return why_; }
  const std::filesystem::path& path() const { return path_; }

  void put(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

  // Fills the disk with one file until about `room` bytes are left.
  void fillLeaving(std::size_t room) const {
    struct statvfs info {};
    ::statvfs(path_.c_str(), &info);
    const std::size_t free = info.f_bavail * info.f_frsize;
    std::ofstream filler(path_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (std::size_t n = 0; n + block.size() + room <= free; n += block.size()) filler << block;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace zentarile::test
