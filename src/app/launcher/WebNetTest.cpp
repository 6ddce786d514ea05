/*
 * Fetches one page named in the settings and logs its progress as a trial of WebNet. Run builds
 * the request, starts Download as a routine of its own and ends after a second; with no page set,
 * it only logs a warning.
 */
#include "app/launcher/WebNetTest.h"

#include <string>

#include "net/web/WebNetRoutine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

engine::Routine WebNetTest::Run() {
  WebNet::SetCert();
  const std::string page = engine::Settings::GetString(kPageSetting, "");
  if (page.empty()) {
    engine::Log::Warning(std::string("WebNetTest: no page set (") + kPageSetting + ")");
    co_return;
  }
  web_ =
      std::make_unique<WebNet>(page, [](bool isComplete, std::int64_t recived, std::int64_t total,
                                        std::int64_t, const std::vector<std::uint8_t>&, const std::string&) {
        engine::Log::Debug("Recived =>" + std::to_string(recived) + " : " + std::to_string(total) +
                           " : isComplete => " + (isComplete ? "True" : "False"));
      });
  // Download may still be running when Run ends, so the request is held in the member web_ and not
  // in a local.
  StartCoroutine(Download(), "Download");
  co_await engine::WaitForSeconds(1);
}

engine::Routine WebNetTest::Download() { co_await RunWebNet(*web_); }
