#pragma once
// The answers the dispatcher reacts to by itself around the screens of the higher subsystems:
// it shows and hides their objects, updates session flags, calls the screen's operation through
// its interface and sends the requests that refresh the screen. The dispatcher's other own
// answers and steps are in DispatcherReactions, beside this.

/// Binds every such reaction into the dispatch table by its row's handler name.
void BindInlineReplies();
