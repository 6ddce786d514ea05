/*
 * Keeps the one installed binding in a function-local static; Get lends a raw pointer, good until
 * the next Install.
 */
#include "core/LocaleWidgets.h"

#include <utility>

namespace {

std::shared_ptr<LocaleWidgets>& Binding() {
  static std::shared_ptr<LocaleWidgets> binding;
  return binding;
}

}  // namespace

void LocaleWidgets::Install(std::shared_ptr<LocaleWidgets> binding) { Binding() = std::move(binding); }

LocaleWidgets* LocaleWidgets::Get() { return Binding().get(); }
