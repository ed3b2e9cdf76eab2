#pragma once
// The screens that the records menu starts from its tree. None takes arguments: each works on the
// shell's current grade, class and unit as the menu header left them, draws over the menu and
// returns to it, which then hands its last key to the header keys and draws itself again.
namespace sora::record_screens {

// [1] 学級 記録
void CLASSTABLE0();    // (1) the class table: minutes, passes, failed runs, best of the 49 pupils
void PROBLEMTABLE0();  // (2) the pass flags of every exercise, refreshed while it is open
void UNITGRAPH0();     // (3) the pass counts as bars, ended through MENUKEY0
void NUMBERTOTALS0();  // (4) the class's pass counts per unit

// [2] 記録 集計
void PUPILTOTALS0();
void CLASSTOTALS0();
void GRADETOTALS0();
void SCHOOLTOTALS0();

// [3] 記録 整理
void RECEDIT0();      // (1) the pass flags and bests of the class's 49 pupils, corrected
void RECEDITSAVE0();  // the editor's "5": what the teacher changed, into the records as they are now
void CLEARUNIT0();   // (2) 1: the current unit's record files to the backup folder
void CLEARALL0();    // (2) 2, 3: CLEAR_MODE "単元" or "全部"
void CLEARNAMES0();  // (3) 3: the name file to its backup

// [4] 設定 表示
void LOGVIEW0();
void CONTENTSVIEW0();
void NAMESVIEW0();
void INIVIEW0();

}  // namespace sora::record_screens
