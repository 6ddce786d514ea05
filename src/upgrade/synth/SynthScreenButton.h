#pragma once
// The buttons the synthesis and transcendence screens share. Each passes the debounce and calls
// its operation on the screen SharedObject2::synthState names. The two buttons of a material
// block read the block's issue seq from its name, after the first "_Synth_itemBlock_".
#include <string>
#include <string_view>

#include "core/ui/ButtonManager.h"

enum class SynthButton { Start, Sort, Exit, PopupOk, DetailExit, ProdSelect, ProdDetail };

template <SynthButton kind>
class SynthScreenButton : public ButtonManager {
 public:
  void OnClick() override;
};

using ClickSynthStartBtn = SynthScreenButton<SynthButton::Start>;
using ClickSynthSortBtn = SynthScreenButton<SynthButton::Sort>;
using ClickSynthExitBtn = SynthScreenButton<SynthButton::Exit>;
using ClickSynthPopupOk = SynthScreenButton<SynthButton::PopupOk>;
using ClickSynthDetailExitBtn = SynthScreenButton<SynthButton::DetailExit>;
using ClickSynthProdSelectBtn = SynthScreenButton<SynthButton::ProdSelect>;
using ClickSynthProdDetailBtn = SynthScreenButton<SynthButton::ProdDetail>;

namespace synthbuttons {
/// The issue seq in a material block's name; empty when the name lacks the infix.
std::string SeqOfBlock(std::string_view blockName);
}  // namespace synthbuttons
