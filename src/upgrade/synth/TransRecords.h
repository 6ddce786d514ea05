#pragma once
// The transcendence answers' fields as records. The screen reads the answers' JSON itself and
// never fills these; they name what the server sends. Every value arrives as text.
#include <string>
#include <vector>

/// "trans_info" of "trans_info_ok": the main item.
struct CTrans_Info {
  std::string issue_seq, item_id, item_nm, item_grade, req_lvl, enchant_lvl, synth_lvl, bonus_prob,
      synth_trans_cost;
};

/// One candidate material of "trans_prob".
struct CTrans_Prob {
  std::string issue_seq, item_id, item_nm, item_grade, succ_prob, big_succ_prob, synth_lvl, enchant_lvl,
      req_lvl;
};

/// "trans_info_ok" as a whole.
struct CTrans_Packet {
  std::string category, res_id;
  CTrans_Info trans_info;
  std::vector<CTrans_Prob> trans_prob;
};

/// "trans_exec_ok": "S" success, "B" great success, "F" failure, and the transcended item.
struct CTrans_Result {
  std::string category, res_id, trans_result, issue_seq, item_id, item_nm, item_grade;
};
