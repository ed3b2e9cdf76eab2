#pragma once
// A test's observer of the kit (units/kit/answer_observer.h), installed for a scope: uninstalled as
// the scope ends, at a failed assertion's return too, and the one it replaced installed again.
#include <functional>
#include <utility>

#include "units/kit/answer_observer.h"

namespace sora::test {

class Observing {
public:
  explicit Observing(units::kit::AnswerObserver& observer) : before_(units::kit::installedObserver()) {
    units::kit::installObserver(observer);
  }
  ~Observing() {
    if (before_)
      units::kit::installObserver(*before_);
    else
      units::kit::uninstallObserver();
  }
  Observing(const Observing&) = delete;
  Observing& operator=(const Observing&) = delete;

private:
  units::kit::AnswerObserver* before_;
};

// An observer of the answers' moments, and where `begun` is given of the questions' beginnings,
// installed while it lives.
class WatchingAnswers : public units::kit::AnswerObserver {
public:
  using Seen = std::function<void(units::kit::AnswerMoment, const units::kit::Answer&)>;
  using Begun = std::function<void(const units::kit::QuestionAt&)>;
  explicit WatchingAnswers(Seen seen, Begun begun = {}) : seen_(std::move(seen)), begun_(std::move(begun)) {}
  void moment(units::kit::AnswerMoment m, const units::kit::Answer& a) override { seen_(m, a); }
  void questionBegins(const units::kit::QuestionAt& at) override {
    if (begun_) begun_(at);
  }

private:
  Seen seen_;
  Begun begun_;
  Observing installed_{*this};
};

}  // namespace sora::test
