#pragma once
// Shared test helpers: a private temporary folder, and quiet logging.
#include <filesystem>
#include <string>

namespace testenv {

/// A fresh folder under the system temp dir, removed when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

/// Points the persistent, application and preferences folders at `dir`, so no test
/// touches the user's real data folder.
void UsePrivateDataFolders(const TempDir& dir);
/// A folder shared by tests that do not make their own (set up before every test).
const TempDir& sharedData();

std::string ReadFile(const std::filesystem::path& p);
void WriteFile(const std::filesystem::path& p, const std::string& bytes);

}  // namespace testenv
