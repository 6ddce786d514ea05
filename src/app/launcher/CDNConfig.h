#pragma once
// The content server's configuration record (declared for it; the update reads none).
#include <vector>

#include "app/launcher/BundleListInfo.h"
#include "core/records/Server.h"
#include "core/resources/ABVersion.h"

struct CDNConfig {
  std::vector<::Server> Server;
  std::vector<::ABVersion> Version;
  bool ConnectToReal = false;
  bool GiftOn = false;
  bool CouponOn = false;
  bool GuestAllowUseStore = false;
  std::vector<BundleListInfo> BundleList;
};
