/*
 * Takes load requests for the asset loader and only logs them, so no load starts from here and the
 * file name is not checked.
 */
#include "core/interfaces/IAssetLoading.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForAssetLoading final : public IAssetLoading {
 public:
  void SetCoroutineFuntion(const std::string&, const std::string&, int, int) override {
    Subsystems::LogUnboundCall("IAssetLoading.SetCoroutineFuntion");
  }
};

}  // namespace

IAssetLoading& IAssetLoading::StandIn() {
  static StandInForAssetLoading standIn;
  return standIn;
}
