/*
 * Builds the shared SharedObject2 on first use and returns its address.
 */
#include "core/SharedObject2.h"

SharedObject2* SharedObject2::GetInstance() {
  static SharedObject2 instance;
  return &instance;
}
