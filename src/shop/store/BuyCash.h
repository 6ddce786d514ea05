#pragma once
// The top panel's cash button: it opens the cash popup with the six local prices and asks the
// server for the products' amounts and bonuses ("iap_list"). While one is enabled, the buttons
// listen to the store manager and report each completed purchase to the server ("iap_done");
// they listen as one, so a purchase is reported once however many are enabled (and by the
// manager's own step when none is).
#include <string>

#include "core/ui/ButtonManager.h"

class BuyCash : public ButtonManager {
 public:
  /// Rows of the cash popup, each with a price label pair "cash_i/Button_Charge_i/{Cost,Label}".
  static constexpr int kRows = 6;

  void OnClick() override;
  void OnEnable() override;
  void OnDisable() override;

  static void OnInitialized();
  static void OnInitializeFailed(const std::string& error);
  /// (true, product id): the receipt goes to the server; (false, reason): the purchase is over.
  static void OnProcessPurchase(bool success, const std::string& id);

  /// Forgets the enabled buttons (tests, client reset).
  static void ResetForTests() { enabled_ = 0; }

 private:
  static void Subscribe();
  static void Unsubscribe();

  static inline int enabled_ = 0;  ///< enabled BuyCash objects; they share one subscription
};
