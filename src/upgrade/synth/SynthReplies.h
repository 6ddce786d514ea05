#pragma once
// The synthesis answers: the information and execute answers, their two failures and the item
// detail asked for from the screen, each handed to the open synthesis screen.
namespace synthreplies {
void Bind();
}  // namespace synthreplies
