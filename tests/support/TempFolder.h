// A folder of its own for one test, under the system's temporary folder,
// removed with everything in it when the value goes, however the test ends
// (a failed assertion, an early return, a folder left without write
// permission).
//
//   const test::TempFolder dir("cards");
//   const std::string url = "sqlite:" + (dir / "cards.sqlite").string();
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zentarile::test {

class TempFolder {
 public:
  // `purpose` goes into the folder's name, to tell it apart in /tmp.
  explicit TempFolder(std::string_view purpose = "test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("zentarile-" + std::string(purpose) + "-XXXXXX"))
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp " + pattern);
    path_ = pattern;
    // As a folder made with the usual umask, so that a test may let another
    // user in (mkdtemp makes it the owner's alone).
    namespace fs = std::filesystem;
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A test may have taken the write permission away: give it back first.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace zentarile::test
