#pragma once
// The click of an animation that plays it many times over: "pi.wav" opened once under the alias
// "wave0" for the whole animation, each click a short stretch of it played to its end.
namespace sora::units::kit {

// Opens "\BOX\pi.wav" under PROGRAM_FOLDER; when that fails and `orProblemFolder`, under
// PROBLEM_FOLDER. A file that opens nowhere gives no clicks and no message.
void openClick(bool orProblemFolder);
// One click: the stretch from `fromMs` to `toMs`, waited for.
void playClick(int fromMs, int toMs);
void closeClick();

// The click of one animation: opened when it starts and closed when it ends, however it ends (also
// when the window closes in the middle of it).
class ClickScope {
public:
  explicit ClickScope(bool orProblemFolder = false) { openClick(orProblemFolder); }
  ~ClickScope();
  ClickScope(const ClickScope&) = delete;
  ClickScope& operator=(const ClickScope&) = delete;
};

}  // namespace sora::units::kit
