#pragma once
// The run that HI6 and HIREI6 share. Each caption clears the window where it needs and draws the
// question header itself, so the frame draws none; HINT_MODE is 1 ("もういちど", a give-up
// " まちがい "). At the top of a question the right half of row 0 is cleared. After a question a
// give-up shows " まちがい " a second time (with its pause), an answer right sets the colour of its
// tries; then a pause that a key ends, and the message area is cleared.
#include <string_view>

#include "units/kit/drill.h"

namespace sora::units::ratio {

struct Frame {
  std::string_view questionCounts;  // two characters per exercise
  int waitAfterRight = 0;           // hundredths of a plain wait after a question answered right
  int pauseTenths = 0;              // the pause after every question
};

class RatioDrill : public kit::Drill {
public:
  explicit RatioDrill(const Frame& frame) : frame_(frame) {}

protected:
  int caption() const { return exercise().caption; }
  int level() const { return exercise().level; }
  // The answers one question of a caption asks, each a step.
  virtual int stepsOf(int /*caption*/) const { return 1; }
  void questionHeader() const;
  // The top of a question, at its first step: SYMBOL_COLOR 5 and the right half of row 0 cleared.
  void startQuestion() const;
  void afterQuestion(kit::Outcome outcome) override;

private:
  void setUp() final;
  void header() const final {}

  Frame frame_;
};

}  // namespace sora::units::ratio
