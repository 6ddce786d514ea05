/*
 * Turns a click on a shared button into one call on the open screen. The template's kind picks the
 * call at compile time, while the screen is found at click time from the shared synthState. The
 * material buttons carry no seq of their own and take it from their parent block's name, so
 * renaming blocks breaks them.
 */
#include "upgrade/synth/SynthScreenButton.h"

#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "upgrade/synth/SynthScreen.h"

namespace synthbuttons {

std::string SeqOfBlock(std::string_view blockName) {
  constexpr std::string_view kInfix = "_Synth_itemBlock_";
  // "A_Synth_itemBlock_57" gives "57"; a name that ends right after the infix gives an empty seq,
  // just as one without it does.
  const std::size_t at = blockName.find(kInfix);
  if (at == std::string_view::npos) return {};
  return std::string(blockName.substr(at + kInfix.size()));
}

}  // namespace synthbuttons

namespace {

std::string ParentName(const engine::GameObject& button) {
  const engine::GameObject* parent = button.parent();
  return parent ? parent->name() : std::string();
}

// The seq of the block holding `button`; empty (logged) when its name has none.
std::string BlockSeq(const engine::GameObject& button) {
  const std::string name = ParentName(button);
  std::string seq = synthbuttons::SeqOfBlock(name);
  if (seq.empty()) engine::Log::Warning("synthesis: block \"" + name + "\" names no material; click skipped");
  return seq;
}

}  // namespace

template <SynthButton kind>
void SynthScreenButton<kind>::OnClick() {
  // A true result drops the click, before any lookup or warning.
  if (_check_delayTime()) return;
  const engine::GameObject& self = *gameObject();
  std::string seq;
  // Only these two kinds need a seq, and a block without one stops the click before a screen is
  // looked up.
  if constexpr (kind == SynthButton::ProdSelect || kind == SynthButton::ProdDetail) {
    seq = BlockSeq(self);
    if (seq.empty()) return;
  }
  SynthScreen* screen = SynthScreen::For(SharedObject2::GetInstance()->synthState);
  if (!screen) return;
  switch (kind) {
    case SynthButton::Start:
      screen->ClickStart();
      break;
    case SynthButton::Sort:
      screen->ClickSortItemBtn();
      break;
    case SynthButton::Exit:
      screen->ClickExitBtn();
      break;
    case SynthButton::PopupOk:
      // The button's parent names the popup being confirmed; the name is empty when the button has
      // no parent.
      screen->ClickPopupOkBtn(ParentName(self));
      break;
    case SynthButton::DetailExit:
      screen->ClickDetailExitBtn();
      break;
    case SynthButton::ProdSelect:
      screen->ClickSelectItemBtn(seq);
      break;
    case SynthButton::ProdDetail:
      screen->ClickProdDetailBtn(seq);
      break;
  }
}

// OnClick is defined in this source file, so each kind is instantiated here; a new kind left out
// would fail to link where it is used.
template class SynthScreenButton<SynthButton::Start>;
template class SynthScreenButton<SynthButton::Sort>;
template class SynthScreenButton<SynthButton::Exit>;
template class SynthScreenButton<SynthButton::PopupOk>;
template class SynthScreenButton<SynthButton::DetailExit>;
template class SynthScreenButton<SynthButton::ProdSelect>;
template class SynthScreenButton<SynthButton::ProdDetail>;
