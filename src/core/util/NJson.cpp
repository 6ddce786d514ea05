/*
 * Writes each failure twice: the bare message to standard output, the labelled one to the log.
 */
#include "core/util/NJson.h"

#include <iostream>

#include "platform/Log.h"

void NJson::Fail(const char* what, const char* message) {
  std::cout << message << std::endl;
  engine::Log::Warning(std::string("NJson.") + what + " failed: " + message);
}
