#include "app/loading/LuncherTip.h"

#include "core/language/LocalHelper.h"
#include "core/state/ClientVersion.h"
#include "platform/Random.h"

namespace {

constexpr const char* kDownloading[] = {"Data Downloading    ", "Data Downloading.   ",
                                        "Data Downloading..  ", "Data Downloading... "};
constexpr const char* kEntering[] = {"Loading, Please wait...  ", "Loading, Please wait..   ",
                                     "Loading, Please wait.   ", "Loading, Please wait   "};

}  // namespace

LuncherTip::LuncherTip() {
  RegisterRoutine("RunLoading", [this] { return RunLoading(); });
  RegisterRoutine("LoadFishLogo", [this] { return LoadFishLogo(); });
  RegisterRoutine("RunEntering", [this] { return RunEntering(); });
}

void LuncherTip::LoadRandomFish() {
  if (_verInfo) _verInfo->text = ClientVersion::Current().ToString();
  StartCoroutine("RunLoading");
  StartCoroutine("LoadFishLogo");
}

void LuncherTip::EnteringMsg() {
  StopAllCoroutines();
  StartCoroutine("RunEntering");
}

engine::Routine LuncherTip::Cycle(const char* const* texts, int count) {
  for (int i = 0;; i = (i + 1) % count) {
    if (_fileInfo) _fileInfo->text = texts[i];
    co_await engine::WaitForSeconds(kStatusStep);
  }
}

engine::Routine LuncherTip::RunLoading() { return Cycle(kDownloading, 4); }

engine::Routine LuncherTip::RunEntering() { return Cycle(kEntering, 4); }

engine::Routine LuncherTip::LoadFishLogo() {
  co_await engine::NextFrame();
  for (;;) {
    const int last = _Index;
    while (_Index == last) _Index = engine::Random::Range(0, kTips);
    if (_tip) _tip->text = LocalHelper::LocalString(tipKeyList[static_cast<size_t>(_Index)]);
    co_await engine::WaitForSeconds(kTipSeconds);
  }
}
