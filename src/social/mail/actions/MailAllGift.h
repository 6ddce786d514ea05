#pragma once
// The take-all button: takes the gifts of the grid one after another, in grid order, with one
// take in flight; each take's success lets the next frame take the next row. When the rows are
// used up the run ends (its flag cleared, the money and unread count asked for again when a gift
// was taken) and the gift list is asked for. A refused take pauses the run; the next successful
// take lets it go on from the first row of the rebuilt grid.
#include "core/ui/ButtonManager.h"

class MailAllGift : public ButtonManager {
 public:
  int m_MailIndexNum = 0;  ///< the grid row to take next

  void Awake() override;
  void OnDestroy() override;
  void OnClick() override;
  /// While a take is due (both take-all flags set): clears the continue flag and takes the next row.
  void Update() override;
  /// Takes the next row of the run, or ends the run when the rows are used up.
  void SendMailGet();

  /// After a refused take of a run: the run goes on from the first row of the grid the refusal
  /// asks for again, passing over the gift the take that resumes it took. Nothing without a live
  /// take-all button.
  static void RestartFromFirstRow();

 private:
  void EndRun();
  bool tookAny_ = false;  ///< a take was sent in this run
  bool resumed_ = false;  ///< the run went on after a refused take
};
