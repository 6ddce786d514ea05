#pragma once
// Records of a content-status answer. Nothing fills or reads them.
#include <string>
#include <vector>

struct Resource {
  std::string launcher_ver;
  std::string resource;
  std::string filename;
};

struct AssetBundleResource {
  bool success = false;
  bool server_close = false;
  bool need_store = false;
  bool need_launcher = false;
  std::vector<Resource> resources;
};
