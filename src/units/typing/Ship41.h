#pragma once
// SHIP41 "かた手かな(練習)": one-handed kana practice on whole items: single kana, words of two, three
// and four kana, the phrases of the iroha poem and of a song, one item a question; the timed run on
// three-kana words.
#include <string>
#include <vector>

namespace sora::units::ship41 {

// The items that exercise n (1..33) draws from, in their record order.
std::vector<std::string> items(int exercise);
// The items asked in exercise n: a phrase exercise (21..32) asks every phrase of its record in order.
int questionCount(int exercise);
bool asksInOrder(int exercise);

}  // namespace sora::units::ship41
