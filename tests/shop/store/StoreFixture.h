#pragma once
// The client wired up to the shop with a scripted store (an Android device, so receipts carry
// their purchase data), the persistent scene loaded and a scripted game server that the test
// answers from. A character "c1" is chosen.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/platform/NPluginController.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/transport/NetworkManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/InAppStore.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "shop/store/IAPManager.h"
#include "shop/store/StorePackets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "testpeers/ScriptedGameServer.h"

namespace storetest {

inline const std::vector<std::string>& ProductIds() {
  static const std::vector<std::string> ids = {
      "tidewake_cash_01", "tidewake_cash_02", "tidewake_cash_03",    "tidewake_cash_04",   "tidewake_cash_05",
      "tidewake_cash_06", "tidewake_cash_07", "tidewake_cash_08",    "tidewake_cash_09",   "tidewake_cash_10",
      "tidewake_cash_11", "tidewake_cash_12", "tidewake_package_01", "tidewake_package_02"};
  return ids;
}

/// The purchase data the scripted store hands out; its secrets are recognisable in a log.
inline engine::GooglePurchaseData Purchase(const std::string& productId) {
  return {"GPA.SECRET-ORDER-1", "com.tidewake.game", productId, 1700000000123, 0,
          "SECRET-PAYLOAD",     "SECRET-TOKEN-xyz"};
}

inline std::string Answer(nlohmann::json body, const std::string& resId) {
  body["category"] = "Fnd";
  body["res_id"] = resId;
  return body.dump();
}

/// What the premium-currency popup does on this road (its own screen is built elsewhere): its
/// ready and done steps and its handler of OnProcessPurchase, each doing nothing once closed.
struct CashScreen {
  bool open = true;
  std::vector<std::pair<bool, std::string>> readyResults, doneResults, events;

  std::function<bool()> Alive() {
    return [this] { return open; };
  }
  IAPManager::ReadyStep ReadyStep() {
    return [this](const std::string& id, const IAPManager::ResultCallback& result) {
      StorePackets::SendPurchaseReady(GLOBAL::strMarketType, id);
      Analyzer()->onReceiveIAPReady = IAPManager::ReadySlot(id, result, Alive());
    };
  }
  IAPManager::ResultCallback ReadyResult() {
    return [this](bool ok, const std::string& status) { readyResults.emplace_back(ok, status); };
  }
  IAPManager::DoneStep DoneStep() {
    return [this](const std::string& receipt, const std::string& store,
                  const IAPManager::ResultCallback& result) {
      StorePackets::SendPurchaseDoneAndroid(store, lastProduct, receipt, "");
      Analyzer()->onReceiveIAPDone = IAPManager::DoneSlot(result, Alive());
    };
  }
  void Subscribe() {
    IAPManager::OnProcessPurchase.Subscribe(this, [this](bool ok, const std::string& text) {
      if (!open) return;
      events.emplace_back(ok, text);
      if (!ok) return;
      lastProduct = text;
      IAPManager::PostProcessPurchase(text, "G", DoneStep(), [this](bool done, const std::string& status) {
        doneResults.emplace_back(done, status);
      });
    });
  }
  static PacketAnalyzer_fishing* Analyzer() {
    return engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
  }
  std::string lastProduct;
};

class StoreTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    store = std::make_shared<engine::FakeStore>();
    engine::Services::SetStore(store);
    analytics = std::make_shared<engine::LoggingAnalytics>();
    engine::Services::SetAnalytics(analytics);
    device = std::make_shared<engine::FakeDevice>();
    device->platform = engine::RuntimePlatform::Android;
    engine::Services::SetDevice(device);
    InstallClient(10);
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    // The premium-currency popup's answers to the two steps are built with that popup; here they
    // do what its road needs of them: keep the purchase id.
    DispatchTable::Bind("RecvPurchaseReady", [](const PacketReply& r) {
      SharedObject2::GetInstance()->purchase_id = r.Str("purchase_id");
    });
    DispatchTable::Bind("RecvPurchaseDone", [](const PacketReply&) {});
    analyzer = CashScreen::Analyzer();
    NPluginController::Instance()->Initialize();  // what the title does once it is ready
    ASSERT_TRUE(StepUntil([] { return IAPManager::storeController != nullptr; }));
  }

  /// Steps frames until `done` holds; wall time bounds the wait (the peer runs on its own thread).
  static bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      engine::Runtime::Get().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  /// The requests with this id the server has received, as JSON.
  std::vector<nlohmann::json> Received(const std::string& reqId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server.Received()) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("req_id", "") == reqId) out.push_back(j);
    }
    return out;
  }
  std::vector<std::string> ReceivedTexts(const std::string& reqId) const {
    std::vector<std::string> out;
    for (const std::string& text : server.Received()) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("req_id", "") == reqId) out.push_back(text);
    }
    return out;
  }
  /// Scripts the server's answers for a purchase of `id` (purchase id "P-77") and the store's
  /// receipt for it.
  void ScriptRoad(const std::string& id, const std::string& successYN = "Y") {
    server.ScriptOnly("iap_ready", testpeers::Answer(Answer({{"purchase_id", "P-77"}}, "iap_ready_ok")));
    server.ScriptOnly("iap_done", testpeers::Answer(Answer({{"success_yn", successYN}}, "iap_done_ok")));
    engine::FakeStore::PurchaseScript script;
    script.receipt = engine::FakeStore::AndroidReceipt(Purchase(id), "SECRET-SIGNATURE");
    script.transactionId = "GPA.SECRET-ORDER-1";
    store->purchaseScripts[id] = script;
  }
  /// Buys `id` as the premium-currency popup does; true once the server has seen `doneCount`
  /// "iap_done" and the client has had its answer.
  bool BuyAsCashScreen(CashScreen& screen, const std::string& id) {
    screen.Subscribe();
    IAPManager::IAPReady(id, screen.ReadyStep(), screen.ReadyResult());
    return StepUntil([&] { return !screen.doneResults.empty(); });
  }

  testpeers::ScriptedGameServer server;
  std::shared_ptr<engine::FakeStore> store;
  std::shared_ptr<engine::LoggingAnalytics> analytics;
  std::shared_ptr<engine::FakeDevice> device;
  PacketAnalyzer_fishing* analyzer = nullptr;
};

}  // namespace storetest
