#pragma once
// The answer to "server_property": whether the store's review mode is on, and the main menu's
// event-page button.
namespace serverproperty {

/// Binds "server_property_ok".
void Bind();

}  // namespace serverproperty
