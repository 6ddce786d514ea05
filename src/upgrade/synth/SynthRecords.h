#pragma once
// The synthesis answers' fields as records. The screen reads the answers' JSON itself and never
// fills these; they name what the server sends. Every value arrives as text.
#include <string>
#include <vector>

/// "synth_info" of "synth_info_ok": the main item now and after the next level.
struct CSynth_Info {
  std::string issue_seq, item_id, item_nm, item_grade, synth_lvl, next_synth_lvl, max_synth_lvl, enchant_lvl,
      req_lvl, bonus_prob, synth_cost;
  std::string curr_time_enhance, curr_attack, curr_reel_speed, curr_exp_inc, curr_critical, curr_gold_inc,
      curr_tension_recovery;
  std::string next_exp_inc, next_tension_recovery, next_critical, next_time_enhance, next_attack,
      next_gold_inc, next_reel_speed;
};

/// One candidate material of "synth_prob".
struct CSynth_Prob {
  std::string issue_seq, item_id, item_nm, item_grade, succ_prob, synth_lvl, enchant_lvl, req_lvl;
};

/// "synth_info_ok" as a whole.
struct CSynth_Packet {
  std::string category, res_id;
  CSynth_Info synth_info;
  std::vector<CSynth_Prob> synth_prob;
};

/// "synth_exec_ok": "success_yn" "Y" for a raised level.
struct CSynth_Result {
  std::string category, res_id, success_yn;
};
